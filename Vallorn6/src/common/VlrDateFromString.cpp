#include "VlrDateFromString.h"

QDate dateFromString(const std::string & text) {
	return QDate::fromString(QString::fromStdString(text), "dd.MM.yyyy");
}
