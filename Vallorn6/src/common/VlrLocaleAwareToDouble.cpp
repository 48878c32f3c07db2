#include "VlrLocaleAwareToDouble.h"

#include <QLocale>

double localeAwareToDouble(const QString & text, bool * ok) {
	bool read = false;
	double value = QLocale().toDouble(text, &read);
	if (!read)
		value = QLocale::c().toDouble(text, &read);
	if (ok)
		*ok = read;
	return read ? value : 0.0;
}
