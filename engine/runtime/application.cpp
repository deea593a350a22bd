/*
 * Works out the language from environment variables and a fixed table of codes.
 */
#include "engine/runtime/application.h"

#include <cstdlib>
#include <string_view>

namespace engine {

std::string Application::systemLanguage() {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},    {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},   {"zh", "Chinese"},    {"cs", "Czech"},     {"da", "Danish"},     {"nl", "Dutch"},
        {"en", "English"},   {"et", "Estonian"},   {"fo", "Faroese"},   {"fi", "Finnish"},    {"fr", "French"},
        {"de", "German"},    {"el", "Greek"},      {"he", "Hebrew"},    {"hu", "Hungarian"},  {"is", "Icelandic"},
        {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},     {"lv", "Latvian"},
        {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
        {"es", "Spanish"},   {"sv", "Swedish"},    {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"}};
    std::string_view locale;
    // The first variable that is set and not empty decides alone, so LC_ALL=C gives "Unknown" even
    // when LANG names a language.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) {
            locale = v;
            break;
        }
    }
    if (locale.size() < 2 || locale == "C" || locale.starts_with("C.") || locale == "POSIX") return "Unknown";
    // Cuts off territory, encoding and modifier: "pt_BR.UTF-8" becomes "pt", hence "Portuguese".
    // Without a separator the whole text is kept, so plain "de" works too. The code must then
    // match in full, which keeps "fil_PH" from being taken for "fi".
    std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    for (auto& [c, name] : kNames)
        if (code == c) return std::string(name);
    return "Unknown";
}

}  // namespace engine
