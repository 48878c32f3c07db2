#include "VlrConvertToIdentifier.h"

QString convertToIdentifier(const QString & text, bool simplify) {
	QString s = text;
	s.replace(' ', '_');
	if (simplify) {
		while (s.contains("__"))
			s.replace("__", "_");
		s.replace("_-_", "-");
		s.replace("_-", "-");
		s.replace("-_", "-");
	}
	return s;
}
