# The GPS vector layer and its scale legend.
plako_add_test(tst_coucheGPS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_coucheGPS.cpp LIBS plako_gps)
