#include "engine/conjunct_table.h"

#include <algorithm>

namespace sarovik {

namespace {

template <std::size_t N>
std::string_view Codes(const std::array<std::uint8_t, N>& a) {
  const auto end = std::find(a.begin(), a.end(), std::uint8_t{0});
  return {reinterpret_cast<const char*>(a.data()), static_cast<std::size_t>(end - a.begin())};
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replace) {
  std::string out;
  out.reserve(text.size() + replace.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(find); at != std::string_view::npos; at = text.find(find, from)) {
    out.append(text.substr(from, at - from));
    out.append(replace);
    from = at + find.size();
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace

std::string check_mixed_chars(std::string_view window) {
  std::string text(window);
  for (const Substitution& s : kSubstitutions) {
    const std::string_view find = Codes(s.find);
    if (text.find(find) != std::string::npos) text = ReplaceAll(text, find, Codes(s.replace));
  }
  return text;
}

std::string check_halant_ref_special(std::string_view window) {
  std::string text(window);
  const std::size_t p = text.find(static_cast<char>(kReph));
  if (p != std::string::npos && p + 1 < text.size() && text[p + 1] != ' ')
    std::swap(text[p], text[p + 1]);
  return text;
}

}  // namespace sarovik
