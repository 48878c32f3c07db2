/*
 * Reading and writing both leave the settings store untouched.
 */
#include "VlrReportSettings.h"

#include <QSettings>

void VlrReportSettings::read(QSettings & settings) {
	(void)settings;
}


void VlrReportSettings::write(QSettings & settings) const {
	(void)settings;
}
