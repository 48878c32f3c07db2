/*	What a report cell shows when a stored value cannot be written as the frame wants it: a
	parameter whose unit does not convert into the unit of its kind, or an enumeration value
	without keyword. The cell shows the value as stored (a parameter in its base unit) with
	"(not convertible)"; the cause goes to the log, and the report goes on.
*/
#ifndef VlrReportNotConvertibleH
#define VlrReportNotConvertibleH

#include <QCoreApplication>
#include <QString>

namespace KOR {
	class Exception;
	class Parameter;
}

/*! The cell texts of values that cannot be converted, and their log entry. */
class VlrReportNotConvertible {
	Q_DECLARE_TR_FUNCTIONS(VlrReportNotConvertible)
public:
	/*! "%1 %2 (not convertible)": the stored value (six significant digits, the locale's decimal
		separator) and the name of its base unit.
	*/
	static QString parameterText(const KOR::Parameter & parameter);
	/*! "%1 (not convertible)" with the stored enumeration index. */
	static QString indexText(int index);
	/*! Writes the exception's messages to the log as errors. */
	static void log(const KOR::Exception & ex);
};

#endif // VlrReportNotConvertibleH
