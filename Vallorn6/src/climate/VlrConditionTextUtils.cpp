/*
 * Parses unit labels, turning a failed parse into the undefined unit, and builds identifiers by
 * ordered replacements.
 */
#include "VlrConditionTextUtils.h"

#include <QRegularExpression>

#include <KOR_Exception.h>

KOR::Unit unitFromString(const QString & unitText) {
	try {
		return KOR::Unit(unitText.trimmed().toStdString());
	}
	catch (KOR::Exception &) {
		return KOR::Unit();
	}
}


QString convertToIdentifier(const QString & displayName, bool simplify) {
	QString id = displayName;
	if (simplify)
		id.replace(QRegularExpression(" +"), " ");
	id.replace(' ', '_');
	if (simplify) {
		// Repeated because one pass only shortens long runs: "____" becomes "__", then "_".
		while (id.contains("__"))
			id.replace("__", "_");
		id.replace("_-_", "-");
		id.replace("_-", "-");
		id.replace("-_", "-");
	}
	return id;
}
