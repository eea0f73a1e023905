#pragma once
// Feature of the map: cross-sections. A line released in section mode asks for the section's name
// and band width, becomes a section document shown in the section window, and leaves its band on
// the map (kept with the traces when they are kept); "OK" builds the same line again; "Fenêtre
// Coupes" shows the window again.
#include "constructionCoupe.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace plako {

class ContexteCarte;
class TCoupe;

class ModuleCoupes : public QObject {
    Q_OBJECT
public:
    explicit ModuleCoupes(ContexteCarte &contexte);
    ~ModuleCoupes() override;

    // The section window, made at the first section.
    TCoupe *FenetreCoupe();
    // Builds a section from the last line with the current width, under that name.
    void ConstruireCoupe(const QString &nom);

    double DemiLargeurCoupe() const { return m_demiLargeur; }

public slots:
    // Shows the section window again once a section has been built.
    void Fen1Click();

private:
    // The ends of the line just drawn, brought onto the map; nothing when the line misses it.
    std::optional<std::pair<BoutCoupe, BoutCoupe>> BoutsSurCarte() const;
    void RelacheCoupe();
    void EffacerBande();

    ContexteCarte &m_contexte;
    double m_demiLargeur;
    QString m_nomCoupe;
    int m_numeroCoupe = 1;
    BoutCoupe m_a, m_b;        // ends of the last line, ordered
    bool m_ligne = false;      // a line has been drawn
    QRect m_zoneBande;         // the band on the rubber-band layer
    std::unique_ptr<TCoupe> m_fenetre;
};

} // namespace plako
