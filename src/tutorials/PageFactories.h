// Short ways to write a tutorial's page list: a fixed-text page from a member of the text set,
// and a page of a class made with no arguments or with the text of a member.
#pragma once

#include <memory>
#include <string>

#include "tutorials/TutorialPage.h"
#include "tutorials/Tutorials.h"
#include "ui/texts/GUIStringSet.h"

namespace zx::Tutorials {

template <auto Text>
std::string Text_() {
    return std::string((StringSet().*Text)());
}

/// A page of that class whose constructor takes (text, highlight), or just the text.
template <class Page, auto Text>
TutorialPageFactory Page_(const char* highlight = "") {
    return [highlight] { return std::make_unique<Page>(Text_<Text>(), highlight); };
}

template <auto Text>
TutorialPageFactory Simple(const char* highlight = "") {
    return Page_<SimpleTutorialPage, Text>(highlight);
}

template <class Page>
TutorialPageFactory Make() {
    return [] { return std::make_unique<Page>(); };
}

}  // namespace zx::Tutorials
