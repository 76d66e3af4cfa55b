/*
 * Holds one pointer to the text set in use and swaps it when the language changes. The English and
 * Portuguese sets are function-local statics, built on first use; SetLanguage records the choice,
 * then UpdateLanguage maps it to a set.
 */
#include "ui/texts/Language.h"

#include "platform/Platform.h"
#include "ui/texts/PortugueseStrings.h"

namespace zx {

namespace {

const GUIStringSet& EnglishStrings() {
    static const GUIStringSet english;
    return english;
}

const GUIStringSet& Portuguese() {
    static const PortugueseStrings portuguese;
    return portuguese;
}

// Returns a reference to the pointer itself, so that SetActiveStrings can assign through the call.
const GUIStringSet*& Active() {
    static const GUIStringSet* active = &EnglishStrings();
    return active;
}

}  // namespace

const GUIStringSet& ActiveStrings() {
    return *Active();
}

void SetActiveStrings(const GUIStringSet& strings) {
    Active() = &strings;
}

void SetLanguage(Language language) {
    if (platform::Preferences* preferences = platform::Platform::Current().preferences)
        preferences->SetInt("language", static_cast<int>(language));
    UpdateLanguage(language);
}

void UpdateLanguage(Language language) {
    switch (language) {
        case Language::Portuguese: SetActiveStrings(Portuguese()); break;
        case Language::English: SetActiveStrings(EnglishStrings()); break;
        case Language::Auto:
            // The match is exact: a device reporting "pt" would get English.
            SetActiveStrings(platform::Platform::Current().info.deviceLanguage == "Portuguese" ? Portuguese()
                                                                                               : EnglishStrings());
            break;
    }
}

}  // namespace zx
