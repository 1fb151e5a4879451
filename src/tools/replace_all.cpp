#include "tools/replace_all.h"

#include "engine/glyph_search.h"

namespace sarovik {

void cmdreplaceall_Click(AppState& state, TextBox& txtMain, std::string_view txtwhat,
                         std::string_view txtreplace) {
  ReplaceResult result = ReplaceAllGlyphs(txtMain.Text(), txtwhat, txtreplace);
  txtMain.SetText(result.text);
  if (result.replaced != 0 && txtwhat != txtreplace) state.textboxused = true;
}

}  // namespace sarovik
