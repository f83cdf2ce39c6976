#pragma once
// The folders a scheme is saved in, made once at start-up.
#include <QByteArray>
#include <QImage>
#include <QString>

// Marker files that keep each folder from being empty.
inline constexpr char ProductMarkerName[] = "Zolm.txt";
inline constexpr char ResourceMarkerName[] = "Zoln.txt";
// The pie bitmaps of the graph form and of the scheme, in ProductFolder().
inline constexpr char GraphPieBitmapName[] = "image1964.bmp";
inline constexpr char SchemePieBitmapName[] = "image196401.bmp";

// Start-up step: a product folder that holds no ordinary file (also one that is
// missing, or holds only its "resource" subfolder) is created with its empty
// marker "Zolm.txt" and both pie bitmaps drawn from the placeholder picture; a
// resource folder that holds no file is created with its empty marker
// "Zoln.txt". Every failure is silent.
void EnsureProductFolders();

// The built-in placeholder picture the pie bitmaps start from.
QImage PiePlaceholderPicture();

// The file bytes QImage::save writes as "BMP" for an RGB32 picture (24 bits a
// pixel), made without the image plugin search that writer starts with; empty
// for any other pixel format.
QByteArray BitmapFileBytes(const QImage &image);
