carte.jpg
nb.jpg