/*
 * Tests FromAnsi and ToAnsi, the conversions between single bytes of the code page and text, in
 * both directions. One table pairs bytes with characters and is checked both ways. Further tests
 * cover all 256 bytes at once, characters the page cannot hold, and empty input.
 */
#include "common/codepage.h"
#include "coretestenv.h"

#include <QByteArray>
#include <QString>

namespace {

// One byte and the one character it reads as; each pair must hold in both directions.
struct PageCase {
    unsigned char byte;
    char16_t character;
};

// Every byte of 0x80..0x9F, and a few on either side where Latin-1 holds.
constexpr PageCase PageCases[] = {
    {0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F},
    {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026},
    {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039},
    {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018},
    {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014},
    {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153}, {0x9D, 0x009D},
    {0x9E, 0x017E}, {0x9F, 0x0178},
    {0xA0, 0x00A0}, {0xA3, 0x00A3}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
};

}  // namespace

TEST(CodePageTest, EachByteReadsAsItsCharacterAndWritesBack)
{
    for (const PageCase &c : PageCases) {
        // char(c.byte) keeps bytes above 0x7F as the same bit pattern inside the QByteArray.
        const QByteArray byte(1, char(c.byte));
        const QString character(QChar(c.character));
        // The byte is streamed as an int so that a failing case names it.
        EXPECT_EQ(FromAnsi(byte), character) << int(c.byte);
        EXPECT_EQ(ToAnsi(character), byte) << int(c.byte);
    }
}

TEST(CodePageTest, AllBytesSurviveAReadAndAWrite)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = FromAnsi(all);
    // One character per byte: no byte is dropped or merged, not even 0x00 or the bytes the table
    // shows reading as the same code.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(ToAnsi(text), all);
}

TEST(CodePageTest, CharactersThePageCannotHoldBecomeOneQuestionMarkEach)
{
    struct Case {
        const char16_t *text;
        const char *bytes;
    };
    // Each character without a byte becomes a single '?', while the characters around it are kept
    // in place.
    const Case cases[] = {
        {u"\u0080", "?"},                 // a control character 0x80 does not stand for
        {u"\u009F", "?"},
        {u"\u0100", "?"},                 // beyond Latin-1 and outside the table
        {u"\u2015", "?"},                 // a dash the page lacks
        {u"x\u4E2Dy", "x?y"},
        {u"\U0001F600!", "?!"},           // a surrogate pair is one character
        {u"\u20AC 5", "\x80 5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ToAnsi(QString::fromUtf16(c.text)), QByteArray(c.bytes)) << c.bytes;
}

TEST(CodePageTest, TypographicTextReadsAndWritesAsWesternBytes)
{
    const QString text = QString::fromUtf16(u"\u20AC\u2013\u2014\u2018\u2019\u201C\u201D\u2026");
    const QByteArray bytes("\x80\x96\x97\x91\x92\x93\x94\x85");
    EXPECT_EQ(ToAnsi(text), bytes);
    EXPECT_EQ(FromAnsi(bytes), text);
    // Empty input gives empty output in both directions.
    EXPECT_EQ(ToAnsi(QString()), QByteArray());
    EXPECT_EQ(FromAnsi(QByteArray()), QString());
}
