// Tests of the completion list's key table.
#include "editor/completion/CompletionKey.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using A = CompletionKeyAction;

struct KeyCase {
    const char *name;
    CompletionKey key;
    bool wordEmpty;
    A action;
};

void PrintTo(const KeyCase &c, std::ostream *out) { *out << c.name; }

class CompletionKeyTableTest : public testing::TestWithParam<KeyCase> {};

TEST_P(CompletionKeyTableTest, Action)
{
    EXPECT_EQ(completionKeyAction(GetParam().key, GetParam().wordEmpty), GetParam().action);
}

CompletionKey key(std::uint8_t vkCode, TShortCut modifiers = scNone, std::optional<char32_t> ch = std::nullopt)
{
    return {shortcut(vkCode, modifiers), ch};
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CompletionKeyTableTest,
    testing::Values(
        KeyCase{"FirstTypedCharacter", key(0x31, scShift, U'!'), false, A::TypeChar},
        KeyCase{"LastTypedCharacter", key(vk::KeyA + 25, scNone, U'z'), false, A::TypeChar},
        KeyCase{"CapitalLetter", key(vk::KeyA, scShift, U'A'), true, A::TypeChar},
        KeyCase{"OpeningParenthesis", key(0x39, scShift, U'('), false, A::TypeChar},
        KeyCase{"OpeningBrace", key(0xDB, scShift, U'{'), false, A::Cancel},
        KeyCase{"VerticalBar", key(0xDC, scShift, U'|'), false, A::Cancel},
        KeyCase{"Tilde", key(0xC0, scShift, U'~'), false, A::Cancel},
        KeyCase{"AccentedLetter", key(0xDE, scNone, U'\u00E9'), false, A::Cancel},
        KeyCase{"CtrlLetterTypesControlCharacter", key(vk::KeyA, scCtrl, U'\x01'), false, A::Cancel},
        KeyCase{"ShiftAlone", key(vk::Shift, scShift), false, A::Nothing},
        KeyCase{"FunctionKey", key(vk::F6), false, A::Nothing},
        KeyCase{"Backspace", key(vk::Back, scNone, U'\b'), false, A::DeleteChar},
        KeyCase{"BackspaceOnEmptyWord", key(vk::Back, scNone, U'\b'), true, A::Nothing},
        KeyCase{"ShiftBackspace", key(vk::Back, scShift, U'\b'), false, A::Nothing},
        KeyCase{"AltBackspace", key(vk::Back, scAlt), false, A::Nothing},
        KeyCase{"CtrlBackspace", key(vk::Back, scCtrl, U'\x7F'), false, A::Cancel},
        KeyCase{"CtrlBackspaceOnEmptyWord", key(vk::Back, scCtrl, U'\x7F'), true, A::Cancel},
        KeyCase{"Up", key(vk::Up), false, A::Previous},
        KeyCase{"Down", key(vk::Down), false, A::Next},
        KeyCase{"CtrlUp", key(vk::Up, scCtrl), false, A::First},
        KeyCase{"CtrlHome", key(vk::Home, scCtrl), false, A::First},
        KeyCase{"CtrlDown", key(vk::Down, scCtrl), false, A::Last},
        KeyCase{"CtrlEnd", key(vk::End, scCtrl), false, A::Last},
        KeyCase{"PageUp", key(vk::Prior), false, A::PageUp},
        KeyCase{"PageDown", key(vk::Next), false, A::PageDown},
        KeyCase{"Home", key(vk::Home), false, A::Nothing},
        KeyCase{"End", key(vk::End), false, A::Nothing},
        KeyCase{"Left", key(vk::Left), false, A::Nothing},
        KeyCase{"Right", key(vk::Right), false, A::Nothing},
        KeyCase{"Tab", key(vk::Tab, scNone, U'\t'), false, A::Nothing},
        KeyCase{"Enter", key(vk::Return, scNone, U'\r'), false, A::Accept},
        KeyCase{"CtrlShiftEnter", key(vk::Return, scCtrl | scShift), false, A::Accept},
        KeyCase{"Escape", key(vk::Escape, scNone, U'\x1B'), false, A::Cancel},
        KeyCase{"Space", key(vk::Space, scNone, U' '), false, A::Cancel},
        KeyCase{"CtrlSpace", key(vk::Space, scCtrl), false, A::Cancel},
        KeyCase{"ShiftAltSpace", key(vk::Space, scShift | scAlt, U' '), false, A::Cancel}),
    [](const testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

TEST(CompletionKeyNamed, NamesGiveTheKeyAndItsCharacter)
{
    struct Named {
        const char *name;
        std::optional<CompletionKey> key;
    };
    const Named cases[] = {
        {"Enter", CompletionKey{shortcut(vk::Return), U'\r'}},
        {"Ctrl+Shift+Enter", CompletionKey{shortcut(vk::Return, scCtrl | scShift), U'\r'}},
        {"Shift+Ctrl+Enter", CompletionKey{shortcut(vk::Return, scCtrl | scShift), U'\r'}},
        {"Space", CompletionKey{shortcut(vk::Space), U' '}},
        {"Ctrl+Space", CompletionKey{shortcut(vk::Space, scCtrl), std::nullopt}},
        {"Ctrl+Backspace", CompletionKey{shortcut(vk::Back, scCtrl), U'\x7F'}},
        {"Alt+Backspace", CompletionKey{shortcut(vk::Back, scAlt), U'\b'}},
        {"Ctrl+Home", CompletionKey{shortcut(vk::Home, scCtrl), std::nullopt}},
        {"PageDown", CompletionKey{shortcut(vk::Next), std::nullopt}},
        {"r", CompletionKey{shortcut(vk::KeyA + 17), U'r'}},
        {"R", CompletionKey{shortcut(vk::KeyA + 17), U'R'}},
        {"Ctrl+a", CompletionKey{shortcut(vk::KeyA, scCtrl), U'\x01'}},
        {"(", CompletionKey{shortcut(0xBA), U'('}},
        {"+", CompletionKey{shortcut(0xBA), U'+'}},
        {"Ctrl+", std::nullopt},
        {"Hyper+a", std::nullopt},
        {"", std::nullopt},
        {"ab", std::nullopt},
    };
    for (const Named &c : cases) {
        const auto key = completionKeyNamed(c.name);
        ASSERT_EQ(key.has_value(), c.key.has_value()) << c.name;
        if (!key) continue;
        EXPECT_EQ(key->shortcut, c.key->shortcut) << c.name;
        EXPECT_EQ(key->character, c.key->character) << c.name;
    }
}

} // namespace
} // namespace qm
