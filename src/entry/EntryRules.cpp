#include "entry/EntryRules.h"

namespace {
EntryRules &inert() {
    static EntryRules rules;
    return rules;
}
EntryRules *current = nullptr;
}  // namespace

EntryRules &EntryRules::installed() { return current ? *current : inert(); }

void EntryRules::install(EntryRules *rules) { current = rules; }
