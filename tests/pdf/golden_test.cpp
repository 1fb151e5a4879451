#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "pdf/convert_to_pdf.h"
#include "pdf/pdf_test_support.h"
#include "pdf/pdf_writer.h"

namespace sarovik::testing {
namespace {

namespace fs = std::filesystem;

// Each source under tests/pdf/golden/ converts, with the Convert command's settings, into
// exactly the bytes of the PDF file beside it.
class GoldenTest : public PdfTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GoldenTest, ConvertsToTheGoldenBytes) {
  const fs::path golden = fs::path(SAROVIK_SOURCE_DIR) / "tests/pdf/golden";
  const fs::path source = golden / (std::string(GetParam()) + ".txt");
  const fs::path target = dir_ / (std::string(GetParam()) + ".pdf");
  ASSERT_TRUE(fs::is_regular_file(source));
  PdfWriter writer;
  ConfigureForConvert(writer, source.string(), target.string());
  ASSERT_TRUE(writer.CreatePDFFile());
  ExpectReadablePdf(target);
  const std::string expected = ReadBytes(golden / (std::string(GetParam()) + ".pdf"));
  const std::string difference = FirstDifference(expected, ReadBytes(target));
  EXPECT_EQ(difference, "");
}

INSTANTIATE_TEST_SUITE_P(Sources, GoldenTest, ::testing::Values("one_line", "empty", "mixed"));

}  // namespace
}  // namespace sarovik::testing
