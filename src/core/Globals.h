#pragma once
// PLACEHOLDER until the state holders land.
class MobileServices;
namespace Globals { inline MobileServices *mobileServices = nullptr; }
