/*
 * Turns one initial condition into report items: heading, optional layer sketch, and a table with
 * the caption above the value. update() appends them in that order to the frame it is given, and
 * takes the table texts from captionAndValue(), which looks up the kind in KIND_TEXTS and converts
 * the stored value. The items refer to the text frame and table held in this object, so one helper
 * serves one description and has to outlive its items. A unit that does not convert affects the
 * value text alone.
 */
#include "VlrReportFrameInitialConditionHelper.h"

#include <cassert>

#include <QLocale>

#include <KOR_Exception.h>
#include <KOR_UnitVector.h>
#include <VALLORN_Assignment.h>
#include <VALLORN_InitialCond.h>
#include <Wendle_ReportFrame.h>

#include "VlrReportBase.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportNotConvertible.h"
#include "VlrReportOutputFunctions.h"
#include "VlrReportSettings.h"

namespace {

/*! Caption, unit, factor and format of one kind of initial condition. */
struct KindText {
	// Kept untranslated: QT_TRANSLATE_NOOP merely marks the literal, and captionAndValue() passes
	// it to tr() when it is needed.
	const char *	caption;
	// Unit the stored value is converted to before the factor is applied.
	const char *	unit;
	// Scales the converted value to the displayed one: 0.08 m3/m3 times 100 is shown as 8 Vol%.
	double			factor;
	// UTF-8 text in which generalNumber() replaces %L1 by the number.
	const char *	format;
};

// by InitialCond::condition_t
const KindText KIND_TEXTS[VALLORN::InitialCond::NUM_C] = {
	{QT_TRANSLATE_NOOP("VlrReportFrameInitialConditionHelper", "Initial temperature"), "C", 1, "%L1 \xc2\xb0" "C"},
	{QT_TRANSLATE_NOOP("VlrReportFrameInitialConditionHelper", "Initial moisture content"), "m3/m3", 100, "%L1 Vol%"},
	{QT_TRANSLATE_NOOP("VlrReportFrameInitialConditionHelper", "Initial moisture mass density"), "kg/m3", 1, "%L1 kg/m3"},
	{QT_TRANSLATE_NOOP("VlrReportFrameInitialConditionHelper", "Initial moisture mass"), "kg/kg", 100, "%L1 M%"},
	{QT_TRANSLATE_NOOP("VlrReportFrameInitialConditionHelper", "Initial relative humidity"), "%", 1, "%L1 %"},
	{QT_TRANSLATE_NOOP("VlrReportFrameInitialConditionHelper", "Initial capillary pressure"), "Pa", 1, "%L1 Pa"},
	{QT_TRANSLATE_NOOP("VlrReportFrameInitialConditionHelper", "Initial VOC mass density"), "mg/m3", 1, "%L1 mg/m3"},
	{QT_TRANSLATE_NOOP("VlrReportFrameInitialConditionHelper", "Initial solution mass density"), "kg/m3", 1, "%L1 kg/m3"},
	{QT_TRANSLATE_NOOP("VlrReportFrameInitialConditionHelper", "Initial solution content"), "m3/m3", 100, "%L1 Vol%"},
	{QT_TRANSLATE_NOOP("VlrReportFrameInitialConditionHelper", "Initial salt mass density"), "kg/m3", 1, "%L1 kg/m3"}
};

// Translated at the point of use, since these constants are initialised before a translator can be
// installed in main().
const char * const MSG_HEADING = QT_TRANSLATE_NOOP("VlrReportFrameInitialConditionHelper", "<h3>Initial condition: %1</h3>");
const char * const MSG_NUMBERED_HEADING =
	QT_TRANSLATE_NOOP("VlrReportFrameInitialConditionHelper", "<h3>%1 - Initial condition: %2</h3>");

/*! The value in six significant digits with the locale's decimal separator, no group separators. */
QString generalNumber(const QString & format, double value) {
	// A local copy of the default locale, so the changed number option does not reach other
	// output.
	QLocale locale;
	locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
	QString text = format;
	// With 'g' and six digits, 1234.5678 becomes 1234.57 with the locale's decimal separator,
	// while 1234567 switches to exponent form with the mantissa 1.23457.
	return text.replace("%L1", locale.toString(value, 'g', 6));
}

} // namespace


VlrReportFrameInitialConditionHelper::VlrReportFrameInitialConditionHelper(VlrReportBase * report,
																		   QTextDocument * textDocument) :
	m_report(report),
	m_document(textDocument),
	m_headingFrame(textDocument),
	m_viewHelper(report, textDocument),
	m_valueTable(true, QSize())
{
}


void VlrReportFrameInitialConditionHelper::captionAndValue(const VALLORN::InitialCond & condition, QString & caption,
														   QString & value)
{
	// Both outputs are emptied first, so texts from an earlier call cannot remain when the kind is
	// out of range.
	caption.clear();
	value.clear();
	// The kind is the index into KIND_TEXTS, so it is checked against both ends of the table
	// before use.
	const int kind = int(condition.m_type);
	if (kind < 0 || kind >= VALLORN::InitialCond::NUM_C)
		return;
	const KindText & k = KIND_TEXTS[kind];
	caption = tr(k.caption);
	try {
		value = generalNumber(QString::fromUtf8(k.format), condition.m_value.get_value(KOR::Unit(k.unit)) * k.factor);
	}
	catch (KOR::Exception & ex) {
		VlrReportNotConvertible::log(ex);
		// The caption set above stays; this text replaces the number, and neither factor nor
		// format is applied to it.
		value = VlrReportNotConvertible::parameterText(condition.m_value);
	}
}


void VlrReportFrameInitialConditionHelper::update(const VALLORN::InitialCond & condition,
												  const VALLORN::Assignment & assignment, Wendle::ReportFrameBase * frame,
												  QPaintDevice * paintDevice, double width, bool splittable,
												  const QString & number)
{
	const VlrReportSettings * derivedSettings = dynamic_cast<const VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	// Without report settings the frame gets no item at all, not even the heading.
	if (derivedSettings == nullptr)
		return;
	const double s = m_report->spacing(m_report->m_spacing2);
	const QString name = VlrReportFrameConventions::userText(condition.m_name);

	// heading
	if (number.isEmpty())
		m_headingFrame.setText(tr(MSG_HEADING).arg(name));
	else
		m_headingFrame.setText(tr(MSG_NUMBERED_HEADING).arg(number, name));
	frame->addItem(new Wendle::ReportFrameItemTextFrame(&m_headingFrame, paintDevice, width, s, 0, false));

	// layer sketch with the assigned cells marked (cells beyond the construction add no width)
	const int type = m_report->m_projectHelper.m_projectType;
	if (type == VlrReportProjectHelper::PT_1DX || type == VlrReportProjectHelper::PT_1DY) {
		const KOR::UnitVector steps = m_report->m_projectHelper.constructionSteps1D();
		assert(steps.m_values.size() > 0 && "steps.m_data.size() > 0");
		// With assert() compiled out, an empty step list just drops the sketch; heading and table
		// are still written.
		if (!steps.m_values.empty()) {
			const std::pair<double, double> span =
				assignmentSpan1D(assignment, steps.m_values, VlrReportProjectHelper::ProjectType(type));
			// 0.5 pt: the sketch draws in device pixels, a printer has many per point
			const QPen pen(QBrush(Qt::black, Qt::SolidPattern), 0.5 * m_report->m_scale, Qt::SolidLine, Qt::SquareCap,
						   Qt::BevelJoin);
			// Alpha 0 makes the fill invisible: the marked cells get an outline and the layers
			// beneath stay visible.
			QColor transparent(Qt::black);
			transparent.setAlpha(0);
			// The span is a start and a length, while the range needs start and end: (0.2, 0.1)
			// marks 0.2 to 0.3. Range and options have to be set before the view helper's
			// update(), which adds the sketch.
			m_viewHelper.setMarkedRange(span.first, span.first + span.second, pen, QBrush(transparent, Qt::SolidPattern));
			m_viewHelper.setOptions(VlrReportFrameConstructionView1DHelper::OPTIONS_CONDITIONS);
			m_viewHelper.update(frame, paintDevice, width, false);
		}
	}

	// kind and value
	VlrReportFrameConventions::prepareTable(m_valueTable, *derivedSettings, 1, 2, 1, QVector<double>());
	QString caption, value;
	captionAndValue(condition, caption, value);
	// A kind outside the table gives an empty caption; both cells then stay unfilled, but the
	// table item is still appended.
	if (!caption.isEmpty()) {
		m_valueTable.setCellText(0, 0, QString("<B>%1</B>").arg(caption), Qt::AlignCenter);
		// The cell text is read as rich text, so characters such as < or & in the value have to be
		// escaped.
		m_valueTable.setCellText(0, 1, value.toHtmlEscaped(), Qt::AlignCenter);
	}
	frame->addItem(new Wendle::ReportFrameItemTable(&m_valueTable, paintDevice, width, s, 0, splittable));
}
