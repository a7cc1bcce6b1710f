/*
 * Keeps two process-wide rule pointers, which it does not own, and answers with one shared
 * do-nothing rule set while a pointer is null.
 */
#include "entry/EntryRules.h"

namespace {
EntryRules &inert() {
    static EntryRules rules;
    return rules;
}
EntryRules *current = nullptr;
EntryRules *olderChecks = nullptr;
}  // namespace

EntryRules &EntryRules::installed() { return current ? *current : inert(); }

void EntryRules::install(EntryRules *rules) { current = rules; }

EntryRules &EntryRules::older() { return olderChecks ? *olderChecks : inert(); }

void EntryRules::installOlder(EntryRules *checks) { olderChecks = checks; }
