// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sarovik::testing {

// What the cross-reference section of a PDF file says, read the way a reader finds it: from
// the number after the last "startxref".
struct CrossReferences {
  std::uint64_t xref_offset = 0;
  std::vector<std::uint64_t> offsets;  // by object number; offsets[0] is unused
  std::string error;                   // empty when every check passed
};

namespace xref_detail {

inline bool ReadNumber(std::string_view text, std::size_t& at, std::uint64_t& value) {
  const std::size_t start = at;
  value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 19)
    value = value * 10 + static_cast<std::uint64_t>(text[at++] - '0');
  return at > start;
}

inline bool Expect(std::string_view text, std::size_t& at, std::string_view what) {
  if (text.substr(at, what.size()) != what) return false;
  at += what.size();
  return true;
}

}  // namespace xref_detail

// Checks that the file ends with the end marker, that startxref points at the "xref" line,
// that every entry is 20 bytes and that entry n points at the line "n 0 obj".
inline CrossReferences ReadCrossReferences(std::string_view pdf) {
  using xref_detail::Expect;
  using xref_detail::ReadNumber;
  CrossReferences result;
  auto fail = [&](std::string why) {
    result.error = std::move(why);
    return result;
  };
  constexpr std::string_view kEnd = "\r\n%%EOF\r\n";
  if (pdf.size() < kEnd.size() || pdf.substr(pdf.size() - kEnd.size()) != kEnd)
    return fail("the file does not end with %%EOF and a line end");
  const std::size_t startxref = pdf.rfind("\r\nstartxref\r\n");
  if (startxref == std::string_view::npos) return fail("no startxref line");
  std::size_t at = startxref + 13;
  if (!ReadNumber(pdf, at, result.xref_offset) || at != pdf.size() - kEnd.size())
    return fail("startxref is not followed by one number");

  at = result.xref_offset;
  std::uint64_t first = 0, size = 0;
  if (at > pdf.size() || !Expect(pdf, at, "xref\r\n"))
    return fail("startxref does not point at the xref line");
  if (!ReadNumber(pdf, at, first) || first != 0 || !Expect(pdf, at, " ") ||
      !ReadNumber(pdf, at, size) || !Expect(pdf, at, "\r\n") || size == 0)
    return fail("bad subsection header");
  if (!Expect(pdf, at, "0000000000 65535 f\r\n")) return fail("bad entry for object 0");
  result.offsets.assign(size, 0);
  for (std::uint64_t object = 1; object < size; ++object) {
    const std::size_t entry = at;
    std::uint64_t offset = 0;
    if (!ReadNumber(pdf, at, offset) || at - entry != 10 || !Expect(pdf, at, " 00000 n\r\n"))
      return fail("entry " + std::to_string(object) + " is not 20 bytes of offset 00000 n");
    const std::string first_line = std::to_string(object) + " 0 obj\r\n";
    if (offset >= pdf.size() || (offset > 0 && pdf[offset - 1] != '\n') ||
        pdf.substr(offset, first_line.size()) != first_line)
      return fail("entry " + std::to_string(object) + " does not point at its object");
    result.offsets[object] = offset;
  }
  if (!Expect(pdf, at, "trailer\r\n<<\r\n/Size " + std::to_string(size) + "\r\n"))
    return fail("the trailer does not give the Size of the section");
  return result;
}

}  // namespace sarovik::testing
