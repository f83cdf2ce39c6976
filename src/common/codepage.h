#pragma once
// The single-byte code page the scheme files, the samples and the tips file are
// written in: Windows-1252, the Western page. It is Latin-1 except for the 32
// bytes 0x80..0x9F, which hold the euro sign, the typographic dashes, quotes
// and ellipsis and a few letters; the five bytes 1252 leaves unassigned (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) stand for the code points of the same number.
#include <QByteArray>
#include <QString>

// Every byte becomes one character.
QString FromAnsi(const QByteArray &bytes);
// One byte per character; a character the page cannot hold is written as "?".
QByteArray ToAnsi(const QString &text);
