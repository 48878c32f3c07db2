/*
 * Formats stored values without a usable conversion or keyword as cell text with a translated
 * marker, and passes the cause to the error log.
 */
#include "VlrReportNotConvertible.h"

#include <QLocale>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

namespace {

// Only marked for extraction here; the translation happens in tr() at each call.
const char * const MSG_NOT_CONVERTIBLE = QT_TRANSLATE_NOOP("VlrReportNotConvertible", "(not convertible)");

} // namespace


QString VlrReportNotConvertible::parameterText(const KOR::Parameter & parameter) {
	QLocale locale;
	// In an English locale 12345.6 then reads 12345.6, not 12,345.6.
	locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
	QString unit;
	try {
		unit = QString::fromStdString(parameter.unit().name());
	}
	catch (KOR::Exception &) {
		// a unit index outside the list: the value alone
	}
	QString text = locale.toString(parameter.m_value, 'g', 6);
	if (!unit.isEmpty())
		text += " " + unit.toHtmlEscaped();
	return text + " " + tr(MSG_NOT_CONVERTIBLE);
}


QString VlrReportNotConvertible::indexText(int index) {
	return QString("%1 %2").arg(index).arg(tr(MSG_NOT_CONVERTIBLE));
}


void VlrReportNotConvertible::log(const KOR::Exception & ex) {
	ex.writeMessageStackToError();
}
