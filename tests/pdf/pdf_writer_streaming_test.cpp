// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "pdf/convert_to_pdf.h"
#include "pdf/pdf_test_support.h"
#include "pdf/pdf_write_error.h"
#include "pdf/pdf_writer.h"
#include "pdf/string_sink.h"
#include "pdf/xref_check.h"

namespace sarovik::testing {
namespace {

namespace fs = std::filesystem;

// Keeps no bytes, only what a sink's caller did: the calls in order, the size of the largest
// piece handed over in one call and a hash of everything, so that a file far larger than the
// test's memory can be compared with the same file written to a StringSink.
class CountingSink : public ByteSink {
 public:
  std::string calls;  // o: Open, a: Append (one for a run of them), c: Commit, x: Abort
  std::string target;
  std::uint64_t total = 0;
  std::size_t largest = 0;
  std::uint64_t hash = 14695981039346656037u;

  void Open(const std::string& to) override {
    calls += 'o';
    target = to;
  }
  void Append(std::string_view bytes) override {
    if (calls.empty() || calls.back() != 'a') calls += 'a';
    total += bytes.size();
    largest = std::max(largest, bytes.size());
    for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  }
  void Commit() override { calls += 'c'; }
  void Abort() noexcept override { calls += 'x'; }
};

std::uint64_t Hash(std::string_view bytes) {
  CountingSink sink;
  sink.Append(bytes);
  return sink.hash;
}

class PdfWriterStreamingTest : public PdfTest {};

// However long the source, the writer hands its file over in pieces of about one page; the
// pieces joined are the file it writes in one piece to a sink that keeps it.
TEST_F(PdfWriterStreamingTest, MemoryStaysAtAboutOnePageWhateverTheSource) {
  struct Case {
    const char* name;
    std::string source;
    int width;
    int per_page;
    std::size_t largest_piece;
    std::size_t pieces;  // at least, so the file is far larger than its largest piece
  };
  std::string escapes;
  for (int i = 0; i < 100000; ++i) escapes += "(\\)\r\n";
  const Case cases[] = {
      {"a megabyte of bare carriage returns", std::string(1 << 20, '\r'), 80, 60, 80 << 10, 1000},
      {"line ends of both kinds", escapes, 80, 60, 80 << 10, 100},
      {"one page of wide empty lines", std::string(2000, '\r'), 32767, 32767, 100 << 10, 500},
      {"one line of three megabytes", std::string(3 << 20, 'w'), 80, 60, (3 << 20) + (80 << 10), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(dir_ / "source.txt", c.source);
    CountingSink counting;
    StringSink whole;
    for (ByteSink* sink : std::initializer_list<ByteSink*>{&counting, &whole}) {
      PdfWriter writer(*sink);
      ConfigureForConvert(writer, (dir_ / "source.txt").string(), (dir_ / "out.pdf").string());
      writer.SetWidth(c.width);
      writer.SetRecordsPerPage(c.per_page);
      ASSERT_TRUE(writer.CreatePDFFile());
    }
    EXPECT_EQ(counting.calls, "oac");
    EXPECT_EQ(counting.target, (dir_ / "out.pdf").string());
    EXPECT_EQ(ReadCrossReferences(whole.bytes).error, "");
    EXPECT_EQ(counting.total, whole.bytes.size());
    EXPECT_EQ(counting.hash, Hash(whole.bytes));
    EXPECT_LE(counting.largest, c.largest_piece);
    EXPECT_GE(counting.total, c.pieces * counting.largest);
  }
}

// A failure that comes before the first bytes are handed over leaves the sink unopened; one
// that comes later aborts it; nothing is committed after a failure.
TEST_F(PdfWriterStreamingTest, SinkIsOpenedOnlyForBytesAndAbortedOnFailure) {
  WriteBytes(dir_ / "note.svk", "one\r\ntwo\r\n");
  struct Case {
    const char* name;
    std::string source;
    int per_page;
    std::string target;
    std::string calls;
  };
  const Case cases[] = {
      {"converted", (dir_ / "note.svk").string(), 60, (dir_ / "note.pdf").string(), "oac"},
      {"missing source", (dir_ / "gone.svk").string(), 60, (dir_ / "gone.pdf").string(), ""},
      {"no lines per page", (dir_ / "note.svk").string(), 0, (dir_ / "note.pdf").string(), ""},
      {"target is the source", (dir_ / "note.svk").string(), 60, (dir_ / "note.svk").string(), ""},
      {"unreadable source", "/proc/self/mem", 60, (dir_ / "mem.pdf").string(), "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingSink sink;
    PdfWriter writer(sink);
    ConfigureForConvert(writer, c.source, c.target);
    writer.SetRecordsPerPage(c.per_page);
    try {
      writer.CreatePDFFile();
    } catch (const PdfWriteError&) {
    }
    EXPECT_EQ(sink.calls, c.calls);
  }
}

// A sink that fails part-way (a full disk) is aborted, and its error reaches the caller.
TEST_F(PdfWriterStreamingTest, SinkThatFailsPartWayIsAborted) {
  class FailingSink : public CountingSink {
   public:
    void Append(std::string_view bytes) override {
      if (calls.size() > 1) throw PdfWriteError("out.pdf", "No space left on device");
      CountingSink::Append(bytes);
    }
  };
  WriteBytes(dir_ / "source.txt", std::string(1 << 20, '\r'));
  FailingSink sink;
  PdfWriter writer(sink);
  ConfigureForConvert(writer, (dir_ / "source.txt").string(), "out.pdf");
  EXPECT_THROW(writer.CreatePDFFile(), PdfWriteError);
  EXPECT_EQ(sink.calls, "oax");
}

}  // namespace
}  // namespace sarovik::testing
