// The active text set, which every panel reads, and the language operation that replaces it.
//
// The active set is English from its first use. Only UpdateLanguage (and SetLanguage, which
// calls it) changes it; nothing calls them at start-up, and the stored choice is not read back,
// so a run shows English unless something sets the language. Everything here runs on the main
// thread.
#pragma once

#include <cstdint>

#include "ui/texts/GUIStringSet.h"

namespace zx {

/// A language choice, stored under the preference key "language".
enum class Language : int32_t {
    Auto = 0,  // Portuguese on a device whose language is Portuguese, otherwise English
    English = 1,
    Portuguese = 2,
};

/// The set that texts are read from now. The sets hold no state, and one instance of each lives
/// for the whole run, so the reference stays valid across a change of language; but read it
/// again each time a text is shown, so that the text follows the language.
const GUIStringSet& ActiveStrings();

/// Makes `strings` the active set. It must outlive its use; a test that installs its own set puts
/// the previous one back when it ends.
void SetActiveStrings(const GUIStringSet& strings);

/// Stores the choice under "language" (without asking the store to write it out), then makes
/// the set for it active. A value outside the enumeration is still stored.
void SetLanguage(Language language);

/// Makes the set for `language` active. A value outside the enumeration changes nothing.
void UpdateLanguage(Language language);

}  // namespace zx
