// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The glyph codes of the font "Kruti Dev 010" that the keyboard engine types and rewrites,
// named after what the font draws; the comment shows each as its Windows-1252 character. A
// consonant whose full form is its half form and the stroke (ख is [k) has only the half glyph.
namespace sarovik::glyph {

using Code = std::uint8_t;

// Full consonants.
inline constexpr Code kKa = 100;    // d
inline constexpr Code kGa = 120;    // x
inline constexpr Code kCa = 112;    // p
inline constexpr Code kCha = 78;    // N
inline constexpr Code kJa = 116;    // t
inline constexpr Code kJha = 62;    // >
inline constexpr Code kTta = 86;    // V
inline constexpr Code kTtha = 66;   // B
inline constexpr Code kDda = 77;    // M
inline constexpr Code kDdha = 60;   // <
inline constexpr Code kTa = 114;    // r
inline constexpr Code kDa = 110;    // n
inline constexpr Code kNa = 117;    // u
inline constexpr Code kPa = 105;    // i
inline constexpr Code kPha = 81;    // Q
inline constexpr Code kBa = 99;     // c
inline constexpr Code kMa = 101;    // e
inline constexpr Code kYa = 59;     // ;
inline constexpr Code kRa = 106;    // j
inline constexpr Code kLa = 121;    // y
inline constexpr Code kLla = 71;    // G
inline constexpr Code kVa = 111;    // o
inline constexpr Code kSa = 108;    // l
inline constexpr Code kHa = 103;    // g
inline constexpr Code kNga = 179;   // ³
inline constexpr Code kNya = 165;   // ¥
inline constexpr Code kTaRa = 61;   // =  त्र
inline constexpr Code kJaNya = 75;  // K  ज्ञ
inline constexpr Code kShaRa = 74;  // J  श्र

// Half forms.
inline constexpr Code kKaHalf = 68;          // D
inline constexpr Code kKhaHalf = 91;         // [
inline constexpr Code kGaHalf = 88;          // X
inline constexpr Code kGhaHalf = 63;         // ?
inline constexpr Code kCaHalf = 80;          // P
inline constexpr Code kJaHalf = 84;          // T
inline constexpr Code kJhaHalf = 214;        // Ö
inline constexpr Code kNnaHalf = 46;         // .
inline constexpr Code kTaHalf = 82;          // R
inline constexpr Code kThaHalf = 70;         // F
inline constexpr Code kDhaHalf = 47;         // /
inline constexpr Code kNaHalf = 85;          // U
inline constexpr Code kPaHalf = 73;          // I
inline constexpr Code kPhaHalf = 182;        // ¶
inline constexpr Code kBaHalf = 67;          // C
inline constexpr Code kBhaHalf = 72;         // H
inline constexpr Code kMaHalf = 69;          // E
inline constexpr Code kYaHalf = 184;         // ¸
inline constexpr Code kLaHalf = 89;          // Y
inline constexpr Code kVaHalf = 79;          // O
inline constexpr Code kShaHalf = 39;         // '
inline constexpr Code kSsaHalf = 34;         // "
inline constexpr Code kSaHalf = 76;          // L
inline constexpr Code kHaHalf = 186;         // º
inline constexpr Code kKaSsaHalf = 123;      // {  क्ष
inline constexpr Code kTaRaHalf = 171;       // «  त्र
inline constexpr Code kTaTaHalf = 159;       // Ÿ  त्त
inline constexpr Code kNaNaHalf = 153;       // ™  न्न
inline constexpr Code kTaTaHalfOther = 217;  // Ù  त्त
inline constexpr Code kShaHalfOther = 220;   // Ü
inline constexpr Code kDhaHalfOther = 203;   // Ë
inline constexpr Code kDhaHalfThird = 232;   // è

// Conjuncts and consonants with their vowel sign, drawn as one glyph.
inline constexpr Code kKaKa = 244;        // ô  क्क
inline constexpr Code kKaTa = 228;        // ä  क्त
inline constexpr Code kKaRa = 216;        // Ø  क्र
inline constexpr Code kKhaRa = 163;       // £  ख्र
inline constexpr Code kPaRa = 193;        // Á  प्र
inline constexpr Code kPhaRa = 221;       // Ý  फ्र
inline constexpr Code kDaRa = 230;        // æ  द्र
inline constexpr Code kDaDa = 204;        // Ì  द्द
inline constexpr Code kDaDha = 41;        // )  द्ध
inline constexpr Code kDaYa = 124;        // |  द्य
inline constexpr Code kDaVa = 125;        // }  द्व
inline constexpr Code kDaBha = 152;       // ˜  द्भ (the table makes it of half भ and द)
inline constexpr Code kDaMa = 249;        // ù  द्म
inline constexpr Code kNaNa = 233;        // é  न्न
inline constexpr Code kHaNa = 224;        // à  ह्न
inline constexpr Code kHaYa = 225;        // á  ह्य
inline constexpr Code kHaMa = 227;        // ã  ह्म
inline constexpr Code kHaVocalicR = 226;  // â  हृ
inline constexpr Code kTtaTta = 205;      // Í  ट्ट
inline constexpr Code kTtaTtha = 206;     // Î  ट्ठ
inline constexpr Code kDdaDda = 207;      // Ï  ड्ड
inline constexpr Code kDdaDdha = 212;     // Ô  ड्ढ
inline constexpr Code kRaU = 35;          // #  रु
inline constexpr Code kRaUu = 58;         // :  रू

// Vowels.
inline constexpr Code kA = 118;        // v
inline constexpr Code kI = 98;         // b
inline constexpr Code kIi = 195;       // Ã
inline constexpr Code kU = 109;        // m
inline constexpr Code kUu = 197;       // Å
inline constexpr Code kVocalicR = 95;  // _
inline constexpr Code kE = 44;         // ,

// Vowel signs and marks.
inline constexpr Code kSignAa = 107;       // k, also the stroke that completes a half form
inline constexpr Code kSignI = 102;        // f, drawn before its consonant
inline constexpr Code kRephSignI = 198;    // Æ  र् and ि
inline constexpr Code kSignIi = 104;       // h
inline constexpr Code kSignU = 113;        // q
inline constexpr Code kSignUu = 119;       // w
inline constexpr Code kSignVocalicR = 96;  // `
inline constexpr Code kSignE = 115;        // s
inline constexpr Code kSignAi = 83;        // S
inline constexpr Code kSignO = 168;        // ¨
inline constexpr Code kSignAu = 169;       // ©
inline constexpr Code kSignCandraE = 87;   // W  ॅ
inline constexpr Code kSignCandraO = 130;  // ‚  ॉ
inline constexpr Code kAnusvara = 97;      // a
inline constexpr Code kCandrabindu = 161;  // ¡
inline constexpr Code kVisarga = 37;       // %
inline constexpr Code kNukta = 43;         // +
inline constexpr Code kHalant = 126;       // ~, the visible halant
inline constexpr Code kReph = 90;          // Z  र् above the cluster before it
inline constexpr Code kRaBelow = 122;      // z  ्र below a consonant
inline constexpr Code kRaBelowTta = 170;   // ª  ्र below ट ठ ड ढ छ

// Other glyphs the keys type.
inline constexpr Code kDanda = 65;      // A  ।
inline constexpr Code kDigitOne = 131;  // ƒ  १
inline constexpr Code kDivision = 187;  // »  ÷
inline constexpr Code kSpace = 32;

}  // namespace sarovik::glyph
