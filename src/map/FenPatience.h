#pragma once
// The wait window "Calculs en cours... Patience !": no border, above the other windows, centred
// on the screen, shown around a long computation.
#include <QWidget>

namespace plako {

class TPatience : public QWidget {
    Q_OBJECT
public:
    explicit TPatience(QWidget *parent = nullptr);
    // Shows it centred and lets it paint before the computation holds the event loop.
    void Montrer();
};

} // namespace plako
