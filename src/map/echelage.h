#pragma once
// The legend window "Légende": a small white window at the top right of the map that shows the
// picture of a layer's scale (the ocean-floor age scale), sized to its picture.
#include <QWidget>

class QLabel;

namespace plako {

class TEchage : public QWidget {
    Q_OBJECT
public:
    explicit TEchage(QWidget *parent = nullptr);

    // Shows the picture of the file in `legende`; false with the reason when it cannot be read,
    // the picture shown before staying in place.
    bool ChargerLegende(const QString &fichier, QString *erreur = nullptr);
    bool ALegende() const;
    // Puts the window at the top right corner of `carte`'s frame.
    void PlacerContre(const QWidget &carte);

private:
    QLabel *m_legende;
};

} // namespace plako
