/*
 * Supplies the library's shared placeholder texts and table error colour. Each is a function-local
 * static, built on the first call, so the returned references stay valid and later calls share one
 * object.
 */
#include "ZelmGUI_Settings.h"

namespace ZELMGUI {

namespace {
QString placeholder(const char * directoryName) {
	return QString("${") + directoryName + "}";
}
}

const QString & climateDatabasePlaceholder() {
	static const QString text = placeholder("Climate Database");
	return text;
}

const QString & userClimateDatabasePlaceholder() {
	static const QString text = placeholder("User Climate Database");
	return text;
}

const QString & projectDirectoryPlaceholder() {
	static const QString text = placeholder("Project Directory");
	return text;
}

const QColor & tableErrorColor() {
	static const QColor color(Qt::red);
	return color;
}

} // namespace ZELMGUI
