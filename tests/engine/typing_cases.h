// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

// Typing cases for any document box that runs the keyboard engine. Each starts from an empty
// text in the given mode and ends with the caret at the end of the text.
//
// kTypingCases: keys is a string in which every byte is one key of a US keyboard, pressed and
// released before the next (key-down with its virtual-key code, key-press with the byte, key-up),
// a line feed being the Enter key.
//
// kEventCases: script is a sequence of events, one a line: "down VK SHIFT", "press CODE",
// "up VK SHIFT", "mode inscript", "mode normal".

namespace sarovik::testing {

// The key handlings a case holds in: both, or only the classic or the default one.
enum class Handling { kBoth, kClassic, kDefault };

// Rows fill this struct by position, so a field added or moved here shifts the meaning of each row
// in kTypingCases. The field with a default stays last, which lets a row stop after its glyphs.
// KeySequences types the keys into an empty box and compares the whole text with glyphs once the
// last key is up, so a row says nothing about the states in between.
struct TypingCase {
  // Shown in the failure trace, and the one thing that tells a failing row from its neighbours. It
  // must differ from the names in kEventCases too, because CaseNamesAreUnique puts both tables
  // into one list.
  const char* name;
  // Copied as it stands into the keyboard field of EngineFields, so the capital letter matters
  // here, while the mode lines of an event script are written in lower case.
  const char* mode;  // "Inscript" or "Normal"
  // The view is built from a literal and ends at its first zero byte, so that byte cannot be typed
  // from a row. A hex escape takes in as many hex digits as follow it: a key from a to f, A to F
  // or 0 to 9 right after \xc8 has to go into a separate adjoining literal.
  std::string_view keys;
  // The bytes of the finished text, as values from 0 to 255 and in stored order, which is not
  // always the order of typing: "kf" ends as 102, 100. A line break counts as two entries, so
  // "k\nk" gives 100, 13, 10, 100. An empty list means that no text is left, as after "kd\b",
  // where the two keys have become one glyph and one backspace removes it.
  std::vector<int> glyphs;
  // A row that leaves this out must give the same glyphs in both handlings. Where they differ, the
  // keys need two rows with a name each: "z" ends as 187 in the classic handling and as nothing in
  // the default one.
  Handling handling = Handling::kBoth;
};

// For what a string of keys cannot express: a key held down and repeating, two keys overlapping, a
// key-up that never comes, Ctrl, and a change of mode halfway. The fields keep the order of
// TypingCase, with a script in place of the keys, and the same rules hold for the glyphs and the
// handling.
struct EventCase {
  // Shares one set of names with kTypingCases. It is also printed when the script does not parse,
  // since that check runs before the trace for the handling is set up.
  const char* name;
  // The mode before the first event only. The script may change it: normal_mode_via_script starts
  // in Normal, where the k key gives 107, and after "mode inscript" the same key gives 100.
  const char* mode;
  // Numbers are decimal. The virtual-key code names the key and the press code names the
  // character, so "down 75 0" followed by "press 107" is k and followed by "press 75" is K. Rows
  // with Ctrl held carry 2 as the last number. Long scripts are adjoining literals that the
  // compiler joins without a separator, so each part has to end in a line feed or two events run
  // together on one line.
  std::string_view script;
  // Compared once, after the last event. A script that leaves a key down, as the rows with lost
  // key-ups do, is judged on the text as it stands then.
  std::vector<int> glyphs;
  // The same script often stands in two rows, one for each handling. K held for three presses
  // gives 91, 91, 91, 107 in the classic handling and 91, 107, 91, 107, 91, 107 in the default
  // one.
  Handling handling = Handling::kBoth;
};

// The handlings a case is typed in: true for classic, false for default.
inline std::vector<bool> HandlingsOf(Handling h) {
  // The braces make a list of one element. In round brackets the value would be taken as a size
  // instead.
  if (h == Handling::kClassic) return {true};
  if (h == Handling::kDefault) return {false};
  // Reached for kBoth, with classic first. Another enumerator without a line of its own above
  // would also end here and run in both handlings.
  return {true, false};
}

// Later groups build on the single keys at the top. There k is 100, d is 126 and j is 106; "kd"
// joins to 68, and a j behind that gives 216. In "jdk" the 106 and 126 in front turn into a 90
// behind the 100; a following e slips its 107 in before the 90, and a following f makes 198, 100.
// The f sign travels three entries at most: "mdkdKf" has 76, 68, 91, 107 before it, so 102 passes
// 107, 91 and 68 and stops behind 76. Changing one single-key row therefore usually touches
// several groups.
inline const TypingCase kTypingCases[] = {
    // Translation of single keys.
    {"k_gives_100", "Inscript", "k", {100}},
    {"shift_k_adds_107_at_key_up", "Inscript", "K", {91, 107}},
    {"z_gives_187", "Inscript", "z", {187}, Handling::kClassic},
    {"z_types_nothing", "Inscript", "z", {}, Handling::kDefault},
    {"space_stays_space", "Inscript", " ", {32}},
    {"E_gives_118_107", "Inscript", "E", {118, 107}},
    {"bar_gives_118_131", "Inscript", "|", {118, 131}, Handling::kClassic},
    {"bar_gives_a_with_candra_o", "Inscript", "|", {118, 130}, Handling::kDefault},
    {"W_gives_44_115", "Inscript", "W", {44, 115}},
    {"A_and_Q_give_vowel_signs_behind_118", "Inscript", "AQ", {118, 168, 118, 169}},
    {"d_gives_the_halant", "Inscript", "d", {126}},
    {"hash_gives_126_107", "Inscript", "#", {126, 107}, Handling::kClassic},
    {"hash_gives_halant_and_ra", "Inscript", "#", {126, 106}, Handling::kDefault},
    {"k_hash_gives_kra", "Inscript", "k#", {216}, Handling::kDefault},
    {"quotation_mark_gives_66", "Inscript", "\"", {66}},
    {"keys_of_the_same_glyph",
     "Inscript",
     "!SbBjJ[N",
     {44, 44, 111, 111, 106, 106, 77, 77},
     Handling::kClassic},
    {"keys_of_one_glyph_left", "Inscript", "bB[N", {111, 71, 43, 77, 71}, Handling::kDefault},
    {"V_X_tilde_give_spaces", "Inscript", "VX~", {32, 32, 32}, Handling::kClassic},
    {"V_X_tilde_give_their_characters", "Inscript", "VX~", {117, 43, 161}, Handling::kDefault},
    {"digits_stay_digits", "Inscript", "0123456789", {48, 49, 50, 51, 52, 53, 54, 55, 56, 57}},
    {"code_200_gives_space", "Inscript", "\xc8", {32}},
    {"code_152_gives_183", "Inscript", "\x98", {183}},
    {"code_127_gives_space", "Inscript", "\x7f", {32}},
    {"tab_passes", "Inscript", "\t", {9}},
    {"enter_inserts_a_line_break", "Inscript", "k\nk", {100, 13, 10, 100}},
    {"backspace_deletes_the_glyph", "Inscript", "k\bd", {126}},
    {"backspace_after_a_rewrite", "Inscript", "kd\b", {}},
    {"backspace_deletes_the_line_break", "Inscript", "k\n\b", {100}},

    // Normal mode: no translation and no rewriting.
    {"normal_passes_keys", "Normal", "kKz;|#", {107, 75, 122, 59, 124, 35}},
    {"normal_never_rewrites", "Normal", "d~", {100, 126}},
    {"normal_z_twice_inserts_both", "Normal", "zz", {122, 122}},
    {"inscript_z_twice_inserts_187s", "Inscript", "zz", {187, 187}, Handling::kClassic},
    {"inscript_z_twice_inserts_nothing", "Inscript", "zz", {}, Handling::kDefault},
    {"normal_code_200_stays", "Normal", "\xc8", {200}},

    // Half forms, conjuncts, subscript r and reph.
    {"k_d_gives_half_k", "Inscript", "kd", {68}},
    {"half_k_then_ra", "Inscript", "kdj", {216}},
    {"ra_halant_k_gives_k_reph", "Inscript", "jdk", {100, 90}},
    {"reph_passes_the_vowel_sign", "Inscript", "jdke", {100, 107, 90}},
    {"ra_halant_kha_moves_reph_behind", "Inscript", "jdK", {91, 107, 90}},
    {"half_k_ssa_gives_ksha", "Inscript", "kd<", {123, 107}},
    {"half_bha_da_gives_152", "Inscript", "Ydo", {152}},
    {"ra_with_uu", "Inscript", "jt", {58}},
    {"ra_with_u", "Inscript", "jg", {35}},
    {"sha_halant_ra", "Inscript", "Mdj", {74}},
    {"ta_halant_ra", "Inscript", "ldj", {61}},
    {"ta_halant_ta", "Inscript", "ldl", {159, 107}},
    {"tta_halant_ra_subscript", "Inscript", "'dj", {86, 170}},
    {"reph_halant_swaps", "Inscript", "$d", {126, 90}, Handling::kClassic},
    {"reph_moves_over_ra", "Inscript", "$dj", {126, 106, 90}, Handling::kClassic},
    {"reph_moves_over_ka", "Inscript", "$dk", {126, 100, 90}, Handling::kClassic},
    {"reph_stays_before_space", "Inscript", "$d 3", {126, 90, 32, 51}, Handling::kClassic},
    {"reph_in_a_long_cluster", "Inscript", "bjdnd[", {111, 89, 77, 90}},

    // The sign ि moving before its consonant or conjunct.
    {"f_alone", "Inscript", "f", {102}},
    {"shifted_F_stays", "Inscript", "F", {98}},
    {"shifted_F_after_k_stays", "Inscript", "kF", {100, 98}},
    {"k_f", "Inscript", "kf", {102, 100}},
    {"k_k_f", "Inscript", "kkf", {100, 102, 100}},
    {"k_f_f", "Inscript", "kff", {102, 102, 100}},
    {"s_halant_k_f", "Inscript", "mdkf", {102, 76, 100}},
    {"k_halant_r_f", "Inscript", "kdjf", {102, 216}},
    {"g_halant_r_f", "Inscript", "idjf", {102, 120, 122}},
    {"gh_halant_r_f", "Inscript", "Idjf", {102, 63, 107, 122}},
    {"kh_f", "Inscript", "Kf", {102, 91, 107}},
    {"k_kh_f", "Inscript", "kKf", {100, 102, 91, 107}},
    {"k_halant_kh_f", "Inscript", "kdKf", {102, 68, 91, 107}},
    {"f_moves_at_most_three_places", "Inscript", "mdkdKf", {76, 102, 68, 91, 107}},
    {"f_before_nukta_consonant", "Inscript", "k]f", {102, 100, 43}},
    {"f_before_subscript_r_170", "Inscript", "'djf", {102, 86, 170}},
    {"f_before_visible_halant", "Inscript", "Ndkf", {102, 77, 126, 100}, Handling::kClassic},
    {"f_before_visible_halant_after_dda", "Inscript", "[dkf", {102, 77, 126, 100}},
    {"f_before_half_pha", "Inscript", "Hdkf", {102, 182, 100}},
    {"f_after_ra_halant", "Inscript", "jdf", {106, 102, 126}},
    {"reph_f_gives_198", "Inscript", "$f", {198}, Handling::kClassic},
    {"reph_key_types_ra_and_halant", "Inscript", "$k", {100, 90}, Handling::kDefault},
    {"reph_key_before_k_f", "Inscript", "$kf", {198, 100}, Handling::kDefault},
    {"r_halant_k_f", "Inscript", "jdkf", {198, 100}},
    {"r_halant_kh_f", "Inscript", "jdKf", {198, 91, 107}},
    {"f_after_a_line_break", "Inscript", "\nf", {13, 102, 10}},
};

// In the classic handling K puts in 91 at the press and 107 at a key-up, so a space typed while K
// is held lands between them: 91, 32, 107. The default handling gives 91, 107, 32. Several rows
// type 100 and 126 in normal mode, where they stay apart, and then switch to see which key-up
// joins them to 68. The window rows count back from the end: 100, 126, 97, 98, 51 is five glyphs
// and the pair is joined; with 99 added it is six and the pair stays.
inline const EventCase kEventCases[] = {
    {"held_key_repeats_first_glyph_only",
     "Inscript",
     "down 75 0\npress 75\ndown 75 0\npress 75\ndown 75 0\npress 75\nup 75 0\n",
     {91, 91, 91, 107},
     Handling::kClassic},
    {"held_key_repeats_the_whole_character",
     "Inscript",
     "down 75 0\npress 75\ndown 75 0\npress 75\ndown 75 0\npress 75\nup 75 0\n",
     {91, 107, 91, 107, 91, 107},
     Handling::kDefault},
    {"pending_glyph_inserted_behind_a_space",
     "Inscript",
     "down 75 0\npress 75\ndown 32 0\npress 32\nup 32 0\nup 75 0\n",
     {91, 32, 107},
     Handling::kClassic},
    {"space_while_K_is_held_goes_in_after_kha",
     "Inscript",
     "down 75 0\npress 75\ndown 32 0\npress 32\nup 32 0\nup 75 0\n",
     {91, 107, 32},
     Handling::kDefault},
    {"fast_K_r_first_key_up_is_K",
     "Inscript",
     "down 75 0\npress 75\ndown 82 0\npress 114\nup 75 0\nup 82 0\n",
     {91, 107, 104}},
    {"fast_K_r_first_key_up_is_r",
     "Inscript",
     "down 75 0\npress 75\ndown 82 0\npress 114\nup 82 0\nup 75 0\n",
     {91, 107, 104}},
    {"only_the_last_pending_glyph_is_inserted",
     "Inscript",
     "down 75 0\npress 75\ndown 65 0\npress 65\nup 75 0\nup 65 0\n",
     {91, 118, 168},
     Handling::kClassic},
    {"each_pending_glyph_is_inserted",
     "Inscript",
     "down 75 0\npress 75\ndown 65 0\npress 65\nup 75 0\nup 65 0\n",
     {91, 107, 118, 168},
     Handling::kDefault},
    {"one_glyph_key_leaves_the_pending_glyph",
     "Inscript",
     "down 75 0\npress 75\ndown 76 0\npress 108\nup 76 0\nup 75 0\n",
     {91, 114, 107},
     Handling::kClassic},
    {"one_glyph_key_comes_after_the_pending_glyph",
     "Inscript",
     "down 75 0\npress 75\ndown 76 0\npress 108\nup 76 0\nup 75 0\n",
     {91, 107, 114},
     Handling::kDefault},
    {"ctrl_key_press_is_not_translated",
     "Inscript",
     "down 17 2\ndown 75 2\npress 107\nup 75 2\nup 17 0\n",
     {107}},
    {"ctrl_released_first_lets_the_key_up_run",
     "Inscript",
     "mode normal\ndown 68 0\npress 100\nup 68 0\nmode inscript\n"
     "down 17 2\ndown 192 2\npress 126\nup 17 0\nup 192 0\n",
     {68},
     Handling::kClassic},
    {"ctrl_released_first_leaves_the_shortcut_without_steps",
     "Inscript",
     "mode normal\ndown 68 0\npress 100\nup 68 0\nmode inscript\n"
     "down 17 2\ndown 192 2\npress 126\nup 17 0\nup 192 0\n",
     {100, 126},
     Handling::kDefault},
    {"ctrl_key_up_of_the_letter_only_clears_the_flag",
     "Inscript",
     "mode normal\ndown 68 0\npress 100\nup 68 0\nmode inscript\n"
     "down 17 2\ndown 192 2\npress 126\nup 192 2\nup 17 0\n",
     {100, 126}},
    {"key_ups_lost_to_a_dialog_leave_ctrl_set",
     "Inscript",
     "down 17 2\ndown 76 2\n"
     "down 75 0\npress 107\nup 75 0\ndown 75 0\npress 107\nup 75 0\n",
     {107, 100},
     Handling::kClassic},
    {"key_ups_lost_to_a_dialog_leave_the_next_key_typing",
     "Inscript",
     "down 17 2\ndown 76 2\n"
     "down 75 0\npress 107\nup 75 0\ndown 75 0\npress 107\nup 75 0\n",
     {100, 100},
     Handling::kDefault},
    {"space_key_up_rewrites_nothing",
     "Inscript",
     "mode normal\ndown 68 0\npress 100\nup 68 0\ndown 192 0\npress 126\nup 192 0\n"
     "mode inscript\ndown 32 0\npress 32\nup 32 0\n",
     {100, 126, 32}},
    {"digit_2_key_up_rewrites_nothing",
     "Inscript",
     "mode normal\ndown 68 0\npress 100\nup 68 0\ndown 192 0\npress 126\nup 192 0\n"
     "mode inscript\ndown 50 0\npress 50\nup 50 0\n",
     {100, 126, 50}},
    {"digit_3_key_up_rewrites",
     "Inscript",
     "mode normal\ndown 68 0\npress 100\nup 68 0\ndown 192 0\npress 126\nup 192 0\n"
     "mode inscript\ndown 51 0\npress 51\nup 51 0\n",
     {68, 51}},
    {"function_key_up_rewrites_nothing",
     "Inscript",
     "mode normal\ndown 68 0\npress 100\nup 68 0\ndown 192 0\npress 126\nup 192 0\n"
     "mode inscript\ndown 112 0\nup 112 0\ndown 123 0\nup 123 0\n",
     {100, 126}},
    {"number_pad_key_up_rewrites",
     "Inscript",
     "mode normal\ndown 68 0\npress 100\nup 68 0\ndown 192 0\npress 126\nup 192 0\n"
     "mode inscript\ndown 111 0\nup 111 0\n",
     {68}},
    {"key_up_past_F12_rewrites",
     "Inscript",
     "mode normal\ndown 68 0\npress 100\nup 68 0\ndown 192 0\npress 126\nup 192 0\n"
     "mode inscript\ndown 124 0\nup 124 0\n",
     {68}},
    {"window_reaches_five_glyphs_back",
     "Inscript",
     "mode normal\ndown 68 0\npress 100\nup 68 0\ndown 192 0\npress 126\nup 192 0\n"
     "down 65 0\npress 97\nup 65 0\ndown 66 0\npress 98\nup 66 0\n"
     "mode inscript\ndown 51 0\npress 51\nup 51 0\n",
     {68, 97, 98, 51}},
    {"window_stops_at_five_glyphs",
     "Inscript",
     "mode normal\ndown 68 0\npress 100\nup 68 0\ndown 192 0\npress 126\nup 192 0\n"
     "down 65 0\npress 97\nup 65 0\ndown 66 0\npress 98\nup 66 0\ndown 67 0\npress 99\nup 67 0\n"
     "mode inscript\ndown 51 0\npress 51\nup 51 0\n",
     {100, 126, 97, 98, 99, 51}},
    {"halant_reph_is_looked_for_before_the_table",
     "Inscript",
     "mode normal\ndown 90 0\npress 90\nup 90 0\ndown 192 0\npress 126\nup 192 0\n"
     "down 68 0\npress 100\nup 68 0\nmode inscript\ndown 51 0\npress 51\nup 51 0\n",
     {126, 90, 100, 51}},
    {"switching_mode_changes_no_text",
     "Inscript",
     "down 75 0\npress 107\nup 75 0\ndown 68 0\npress 100\nup 68 0\n"
     "mode normal\nmode inscript\nmode normal\n",
     {68}},
    {"normal_mode_key_up_after_inscript_press",
     "Inscript",
     "down 68 0\npress 100\nmode normal\nup 68 0\ndown 192 0\npress 126\nup 192 0\n",
     {126, 126}},
    {"pending_glyph_survives_a_mode_switch",
     "Inscript",
     "down 75 0\npress 75\nmode normal\nup 75 0\nmode inscript\n"
     "down 75 0\npress 107\nup 75 0\n",
     {91, 100, 107}},
    {"held_f_ends_as_f_typed_twice",
     "Inscript",
     "down 75 0\npress 107\nup 75 0\n"
     "down 70 0\npress 102\ndown 70 0\npress 102\nup 70 0\n",
     {102, 102, 100}},
    {"glyph_arriving_while_f_is_held_is_kept",
     "Inscript",
     "down 75 0\npress 75\ndown 70 0\npress 102\nup 75 0\nup 70 0\n",
     {91, 102, 107},
     Handling::kClassic},
    {"key_held_while_f_is_typed_goes_before_f",
     "Inscript",
     "down 75 0\npress 75\ndown 70 0\npress 102\nup 75 0\nup 70 0\n",
     {102, 91, 107},
     Handling::kDefault},
    {"enter_then_backspace",
     "Inscript",
     "down 75 0\npress 107\nup 75 0\ndown 13 0\npress 13\nup 13 0\ndown 8 0\npress 8\nup 8 0\n",
     {100}},
    {"normal_mode_via_script",
     "Normal",
     "down 75 0\npress 107\nup 75 0\nmode inscript\n"
     "down 75 0\npress 107\nup 75 0\n",
     {107, 100}},
};

// Words typed in Inscript mode with the default key handling, each key pressed and released
// before the next, or with every key released only after the next one went down: both give
// the glyphs.
struct WordCase {
  // CaseNamesAreUnique reads the two other tables and not this one, so a repeated name here goes
  // unnoticed by it.
  const char* name;
  // A row belongs here only if the overlap of its keys makes no difference. "K " qualifies in the
  // default handling with 91, 107, 32; in the classic handling the overlapped form ends as 91, 32,
  // 107, as kEventCases shows, which is why there is no handling field.
  std::string_view keys;
  // One list serves both ways of typing, so a glyph that waits for its own key-up and is overtaken
  // by the next key shows as a wrong order.
  std::vector<int> glyphs;
};

// These rows put the rules of the other tables together in longer runs. In "p]fxoir" the keys p
// and ] give 116 and 43, then f moves its 102 in front of both, and the rest follow as 97, 110,
// 120, 104. In "kd<f" the first three keys become 123, 107 and the 102 goes before that pair, not
// between its parts. A single key may give two entries, as J does with 106, 43, so the list can be
// longer than the keys.
inline const WordCase kWordCases[] = {
    {"haan_with_candrabindu", "ueX", {103, 107, 161}},
    {"chaand_with_candrabindu", ";eXo", {112, 107, 161, 110}},
    {"doctor_with_candra_o", "[\\kd'j", {77, 130, 68, 86, 106}},
    {"office_with_candra_a", "|Hfm", {118, 130, 102, 81, 108}},
    {"bat_with_candra", "y@'", {99, 87, 86}},
    {"baal_with_lla", "yeN", {99, 107, 71}},
    {"shaala_with_lla", "MeNe", {39, 107, 107, 71, 107}},
    {"zindagi_with_nukta_and_i", "p]fxoir", {102, 116, 43, 97, 110, 120, 104}},
    {"film_with_nukta_and_i", "H]fndc", {102, 81, 43, 89, 101}},
    {"qaa_with_nukta", "k]e", {100, 43, 107}},
    {"nnna_letter", "V", {117, 43}},
    {"rra_letter", "J", {106, 43}},
    {"llla_letter", "B", {71, 43}},
    {"yya_letter", "?", {59, 43}},
    {"candra_e_vowel", "!", {44, 87}},
    {"kha_and_ii", "Kr", {91, 107, 104}},
    {"kha_before_space", "K ", {91, 107, 32}},
    {"sha_ssa_and_dha_with_signs", "Ms<eOr", {39, 107, 115, 34, 107, 107, 47, 107, 104}},
    {"aa_o_au_ai_vowels", "EAQW", {118, 107, 118, 168, 118, 169, 44, 115}},
    {"pre_with_subscript_ra", "hdjs", {193, 115}},
    {"kra_with_the_ra_sign_key", "k#f", {102, 216}},
    {"kssi_short_i_before_conjunct", "kd<f", {102, 123, 107}},
    {"reph_and_short_i", "jdkf", {198, 100}},
    {"reph_key_and_short_i", "$kf", {198, 100}},
    {"gha_ghi_stroked_letters_with_f", "IfIe", {102, 63, 107, 63, 107, 107}},
    {"bhaarat_words", "Yejl ", {72, 107, 107, 106, 114, 32}},
};

}  // namespace sarovik::testing
