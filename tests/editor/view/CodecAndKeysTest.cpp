// The Windows-1252 table and the mapping of Qt keys to shortcut values and desktop characters.
#include "editor/view/KeyMapping.h"
#include "editor/view/Windows1252.h"
#include "editor/model/TextEncoding.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(Windows1252, EveryByteSurvivesARoundTripThroughText)
{
    const Windows1252 &codec = Windows1252::codec();
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    // Round-tripping all 256 bytes shows no two bytes decode to the same character and none
    // decodes to something the encoder cannot turn back.
    EXPECT_EQ(codec.encode(codec.decode(all)), all);
}

TEST(Windows1252, TheViewAndTheModelReadEveryByteAsTheSameCharacter)
{
    // The clipboard and the conversion to UTF-8 use the model's table, the painting the view's.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(static_cast<char32_t>(Windows1252::codec().toUnicode(static_cast<unsigned char>(b))),
                  windows1252Character(static_cast<unsigned char>(b)))
            << b;
}

TEST(Windows1252, KnowsTheCodePagesOwnCharacters)
{
    const Windows1252 &codec = Windows1252::codec();
    EXPECT_EQ(codec.toUnicode(0x80), u'\u20AC');
    EXPECT_EQ(codec.toUnicode(0x9F), u'\u0178');
    EXPECT_EQ(codec.toUnicode(0xE9), u'\u00E9');
    EXPECT_EQ(codec.fromUnicode(U'\u20AC'), '\x80');
    // fromUnicode gives nullopt for a character with no byte in the code page, whether inside or
    // outside the basic plane.
    EXPECT_EQ(codec.fromUnicode(U'\u0101'), std::nullopt);
    EXPECT_EQ(codec.fromUnicode(U'\U0001F600'), std::nullopt);
    // encode, unlike fromUnicode, writes '?' for such a character; the clipboard and typing tests
    // show those paths store nothing instead.
    EXPECT_EQ(codec.encode(QString::fromUtf8("a\u20AC\u0101")), "a\x80?");
}

// A Qt key, its modifiers and event text go in; the expected shortcut and character come out,
// nullopt meaning the key types nothing.
struct KeyCase {
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
    TShortCut shortcut;
    std::optional<char32_t> character;
};

class KeyMappings : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMappings, GiveTheDesktopsShortcutAndCharacter)
{
    const KeyCase c = GetParam();
    // The text is UTF-8 in the table and becomes a QString here, as a key event would carry it.
    const EditorKey key = editorKeyOf(c.key, c.modifiers, QString::fromUtf8(c.text));
    EXPECT_EQ(key.shortcut, c.shortcut);
    EXPECT_EQ(key.character, c.character);
}

// Key_A maps to 0x41, to 8257 with Shift and to 16449 with Ctrl, and Ctrl+A yields character 1
// although its text is empty; Ctrl+Alt with "€" still types it, and Key_unknown has shortcut 0 but
// keeps its text's character.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMappings,
    ::testing::Values(KeyCase{"Letter", Qt::Key_A, Qt::NoModifier, "a", 0x41, U'a'},
                      KeyCase{"ShiftedLetter", Qt::Key_A, Qt::ShiftModifier, "A", 8257, U'A'},
                      KeyCase{"CtrlLetter", Qt::Key_A, Qt::ControlModifier, "", 16449, 1},
                      KeyCase{"CtrlSpace", Qt::Key_Space, Qt::ControlModifier, " ", 16416, std::nullopt},
                      KeyCase{"ShiftSpace", Qt::Key_Space, Qt::ShiftModifier, " ", 8224, U' '},
                      KeyCase{"CtrlShiftShiftedDigit", Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier, "",
                              24625, std::nullopt},
                      KeyCase{"CtrlF12", Qt::Key_F12, Qt::ControlModifier, "", 16507, std::nullopt},
                      KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8, 8},
                      KeyCase{"CtrlBackspace", Qt::Key_Backspace, Qt::ControlModifier, "", 16392, 127},
                      KeyCase{"AltBackspace", Qt::Key_Backspace, Qt::AltModifier, "", 32776, std::nullopt},
                      KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, "\r", 13, 13},
                      KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 13},
                      KeyCase{"BackTab", Qt::Key_Backtab, Qt::ShiftModifier, "", 8201, 9},
                      KeyCase{"Arrow", Qt::Key_Left, Qt::NoModifier, "", 37, std::nullopt},
                      KeyCase{"AltLetter", Qt::Key_X, Qt::AltModifier, "x", 32856, std::nullopt},
                      KeyCase{"AltGrCharacter", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "\u20AC", 49221,
                              U'\u20AC'},
                      KeyCase{"KeyWithoutCode", Qt::Key_unknown, Qt::NoModifier, "\u00E9", 0, U'\u00E9'}),
    [](const ::testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace qm
