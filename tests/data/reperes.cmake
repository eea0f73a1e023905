# Landmarks: the table logic and its ".pkm" file, and the landmark table window.
plako_add_test(tst_reperes SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reperes.cpp LIBS plako_data)
plako_add_test(tst_tableReperes SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tableReperes.cpp LIBS plako_dataui)
