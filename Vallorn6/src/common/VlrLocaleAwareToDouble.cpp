#include "VlrLocaleAwareToDouble.h"

#include <QLocale>

double localeAwareToDouble(const QString & text) {
	bool ok = false;
	double value = QLocale().toDouble(text, &ok);
	if (ok)
		return value;
	value = QLocale::c().toDouble(text, &ok);
	return ok ? value : 0.0;
}
