#pragma once

// The keys of the remote configuration.
namespace Ostrel::OstrelRemoteKeys
{
// A text for the consent popup, in place of its own.
inline constexpr const char *PrePermissionContent = "PrePermissionContent";
inline constexpr const char *PrePermissionDelay = "PrePermissionDelay";
// The A/B test that this install is in, and its side of it.
inline constexpr const char *FIRName = "FIRName";
inline constexpr const char *FIRVariant = "FIRVariant";
} // namespace Ostrel::OstrelRemoteKeys
