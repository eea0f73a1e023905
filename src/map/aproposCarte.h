#pragma once
// The About panel of the map: who wrote the program, the data it comes with and their sources,
// and the public catalogues it reads. Hidden until asked for; its "OK" hides it.
class QFrame;
class QWidget;

namespace plako {

QFrame *CreerApropos(QWidget *parent);

} // namespace plako
