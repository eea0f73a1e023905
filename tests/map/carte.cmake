# The map window's logic parts and the window itself.
plako_add_test(tst_lecturePosition SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_lecturePosition.cpp LIBS plako_maplogic)
plako_add_test(tst_carte SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_carte.cpp LIBS plako_mapui)
