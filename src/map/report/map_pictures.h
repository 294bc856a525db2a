#pragma once
// The four pictures of the statistics window's maps, drawn by the program from the country and coastline
// rings of its resource ":/mappe/terre_50m.txt" (Natural Earth, public domain; see ":/mappe/NOTICE.txt").
//
// Maps 1 and 2 and the starting picture are 820 x 514 with x = 195 + 19.5 lon, y = 19 + 19 (60 - lat);
// Map 3 is 820 x 524 with x = 35 lon and y = 385 - 35 (lat - 40) north of 40 degrees, 733 - 35 (lat - 30)
// south of it. These are the geometries in which the locator conversion of the map engine places its marks.
// Map 1: sea, land, coasts and borders; Map 2: the same with the locator grid (field and square lines, field
// names); Map 3: as Map 1 in its own geometry; the starting picture: Map 1's geometry in muted colours,
// without borders. Each picture is drawn once, at its first use (a QGuiApplication must exist), and kept.

#include <QColor>
#include <QImage>
#include <QPointF>

#include <string>
#include <vector>

namespace volpe::report {

enum class MapPicture { Mappa1, Mappa2, Mappa3, Iniziale };

// The picture, drawn at its first use. An unreadable resource gives a picture of sea alone.
const QImage& map_picture(MapPicture m);

// The point of a longitude and latitude (degrees) in the picture's geometry.
QPointF map_point(MapPicture m, double lon, double lat);

// The colours of sea and land on Maps 1 to 3 and on the starting picture.
QColor colore_mare(MapPicture m);
QColor colore_terra(MapPicture m);

// The files of the map data the program lacks ("terre_50m.txt", "NOTICE.txt"), each missing or empty: none
// when the program holds them.
std::vector<std::string> dati_mappe_mancanti();

// The start-up warning that names the missing files and says that the maps cannot be drawn.
std::string avviso_dati_mappe(const std::vector<std::string>& mancanti);

} // namespace volpe::report
