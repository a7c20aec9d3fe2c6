#include "base/XmlText.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

std::string repeated(const std::string& unit, size_t times)
{
    std::string text;
    text.reserve(unit.size() * times);
    for (size_t i = 0; i < times; ++i)
        text += unit;
    return text;
}

std::unique_ptr<juce::XmlElement> parse(const std::string& text)
{
    return base::XmlText::parse(text.data(), text.size());
}

TEST(XmlText, DocumentsOurWritersMakeParse)
{
    juce::XmlElement root("Root");
    root.setAttribute("Value", "a<b>c\"d'e&f/>g</h");
    root.createNewChildElement("Text")->addTextElement(
        juce::String::fromUTF8("text with <, >, & and \xc3\xa9 />"));
    auto* child = &root;
    for (int depth = 1; depth < base::XmlText::maximumDepth; ++depth)
        child = child->createNewChildElement("Nested");

    const auto bytes = base::XmlText::toBytes(root);
    const auto parsed = base::XmlText::parse(bytes);
    ASSERT_NE(nullptr, parsed);
    EXPECT_TRUE(parsed->isEquivalentTo(&root, false));
}

// Each shape, repeated, hides an opening tag from a scan that knows nothing of
// quotes, comments, CDATA or processing instructions; the parser would descend
// once per repetition and run out of stack.
TEST(XmlText, ShapesThatHideNestingAreRefused)
{
    const struct
    {
        std::string shape;
        bool refusedOnce; // not what our writers make, even without depth
    } cases[] = {
        {"<a x=\"</\">", true},  {"<a x='</'>", true},    {"<a x=\"/>\">", false},
        {"<a x='/>'>", false},   {"<a><!--</-->", true},  {"<a><![CDATA[</]]>", true},
        {"<a><?pi </?>", true},  {"<a><!-- -->", true},   {"<a>", false},
        {"<a x=\"<b>\">", true}, {"<a <!-- --> >", true}, {"<a><!DOCTYPE x>", true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(nullptr, parse(repeated(c.shape, 60000))) << c.shape;
        EXPECT_EQ(c.refusedOnce, parse("<r>" + c.shape + "</a></r>") == nullptr) << c.shape;
    }
    EXPECT_NE(nullptr, parse(repeated("<a>", 64) + repeated("</a>", 64)));
    EXPECT_EQ(nullptr, parse(repeated("<a>", 65) + repeated("</a>", 65)));
    EXPECT_NE(nullptr, parse("<?xml version=\"1.0\"?>\r\n<a/>"));
    EXPECT_EQ(nullptr, parse("<a x=\"unterminated/>"));
    EXPECT_EQ(nullptr, parse("<a></a"));
}

// The parser reads a reference up to the next ";" wherever it lies, swallowing what the scan
// counted (a processing instruction it then meets held it in a loop), and steps past the end of
// the text after a hexadecimal reference cut off there.
TEST(XmlText, OnlyTheReferencesOurWritersMakeAreParsed)
{
    EXPECT_NE(nullptr, parse("<a x=\"&#x41;&#X00e9;&quot;&APOS;\">&#x10FFFF;&#1114111;&amp;&lt;&gt;</a>"));
    for (const auto* text :
         {"<a><b>&#x", "<a><b>&#x4", "<a><b>&#x12345678", "<a>&#xZ;</a>", "<a x=\"&#x4\"/>",
          "<a>&#x1234567;</a>", "<a>&#12345678;</a>", "<a>&#;</a>", "<a>& b</a>", "<a>&nbsp;</a>",
          "<r><a>n&l\" y=',/>'e>re</b&amp; mor\"/t y<?\"y=',/>'et?>></a></r>"})
        EXPECT_EQ(nullptr, parse(text)) << text;
}

TEST(XmlText, ElementAndTextBombsAreRefusedBeforeParsing)
{
    const auto nodes = static_cast<size_t>(base::XmlText::maximumNodes);
    EXPECT_NE(nullptr, parse("<r>" + repeated("<a/>", nodes - 1) + "</r>"));
    EXPECT_EQ(nullptr, parse("<r>" + repeated("<a/>", nodes) + "</r>"));
    EXPECT_EQ(nullptr, parse("<r>" + repeated("x<a/>", nodes / 2 + 1) + "</r>"));
    EXPECT_EQ(nullptr, parse("<r>" + std::string(base::XmlText::maximumBytes, ' ') + "</r>"));
}

} // namespace
