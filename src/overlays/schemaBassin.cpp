#include "schemaBassin.h"

#include "arrondi.h"
#include "primitives.h"
#include "remplissage.h"
#include "traces.h"

#include <QFont>
#include <QPainter>

#include <cstdlib>

namespace plako {

namespace {

constexpr TColor32 BleuSchema = 0xFF0000FF;
constexpr TColor32 NoirSchema = 0xFF000000;
constexpr TColor32 OrangeSchema = 0xFFFAB000;
constexpr TColor32 GrisSchema = 0xFF7F7F7F;
constexpr TColor32 RougeSchema = 0xFFFF0000;

} // namespace

void DessinerSchema(Bitmap32 &schema, double varVolEau, double varVolDorsales, double varVolSediments)
{
    schema.Redimensionner(LargeurSchema, HauteurSchema, BlancTransparent);
    constexpr int W = LargeurSchema;
    constexpr int M = W / 2;
    constexpr int s = 20;   // the present sea level
    const int n = 20 - ArrondiInt(varVolEau / 3);
    const int d = 45 - ArrondiInt(varVolSediments / 3);
    const int r = 200 - ArrondiInt(varVolDorsales / 3);
    const int t = 120 - ArrondiInt(varVolDorsales / 2);
    const auto Ligne = [&schema](int x1, int y1, int x2, int y2, TColor32 c, bool dernier = false) {
        TracerLigne(schema, QPoint(x1, y1), QPoint(x2, y2), c, dernier);
    };

    Ligne(0, s, W, s, BleuSchema);
    // Left margin and its sediments, slope and abyssal plain.
    Ligne(0, s, 60, 45, NoirSchema);
    Ligne(0, s, 60, d, OrangeSchema);
    Ligne(60, d, 60, 45, OrangeSchema);
    Ligne(60, 45, 70, 153, NoirSchema);
    Ligne(70, 153, r, 153, NoirSchema);
    // The ridge.
    Ligne(r, 153, M, t, NoirSchema, true);
    Ligne(W - r, 153, M, t, NoirSchema, true);
    // Right side.
    Ligne(W - 70, 153, W - r, 153, NoirSchema);
    Ligne(W - 60, 45, W - 70, 153, NoirSchema);
    Ligne(W, s, W - 60, 45, NoirSchema);
    Ligne(W - 60, d, W - 60, 45, OrangeSchema);
    Ligne(W, s, W - 60, d, OrangeSchema);
    // The new sea level.
    Ligne(80, s, 80, n, BleuSchema, true);
    Ligne(80, n, W - 80, n, BleuSchema, true);
    Ligne(W - 80, n, W - 80, s, BleuSchema, true);

    const auto Remplir = [&schema](int x, int y, TColor32 c, int style) {
        RemplirZone(x, y, c, schema, schema, PlagePixelsVides, style);
    };
    if (d < 43) {
        Remplir(59, 44, OrangeSchema, RemplissagePlein);
        Remplir(W - 59, 44, OrangeSchema, RemplissagePlein);
    }
    Remplir(M, t - 2, BleuSchema, RemplissagePlein);
    if (std::abs(n - 20) > 1)
        Remplir(M, (n + 20) / 2, BleuSchema, RayuresObliques1);
    Remplir(M, 153, NoirSchema, RemplissagePlein);
    Remplir(1, 153, GrisSchema, RemplissagePlein);
    Remplir(W - 2, 153, GrisSchema, RemplissagePlein);

    PeindreMasque(schema, QRectF(schema.Rect()), RougeSchema, true, [](QPainter &p) {
        QFont police(QStringLiteral("Arial"));
        police.setPixelSize(64);   // 48 points at 96 dots an inch
        police.setBold(true);
        p.setFont(police);
        p.drawText(QRect(M - 15, 0, 80, HauteurSchema), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("?"));
    });
}

} // namespace plako
