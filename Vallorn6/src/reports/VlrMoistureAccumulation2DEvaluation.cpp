/*	Steady-state search, texts and hourly data of the 2D moisture accumulation check. */
#include "VlrMoistureAccumulation2DEvaluation.h"

#include <limits>

#include <QStringList>

#include <KOR_Exception.h>
#include <MORVA_Morva.h>

const char * const VLR_MOIST_MASS_HOURLY_FILE = "Internal_MoistMassIntegral_1h.v6o";

namespace {

/*! The criterion of DIN 4108-3 in % per year; another value gets a note. */
const double STANDARD_PERCENTAGE = 1.0;

/*! Change of a year against the year before, as a fraction. */
double changeRate(double before, double now) {
	// With zero in the year before, the quotient has no value. No change then gives 0, a rise plus
	// infinity, which is below no threshold, and a fall minus infinity, which is below any finite
	// one.
	if (before == 0) {
		if (now == 0)
			return 0;
		return now > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
	}
	return (now - before) / before;
}

} // namespace


QString VlrMoistureAccumulation2DTexts::explanation(double percentage) {
	QString text = tr("According DIN 4108-3 D has a construction no risk for further moistening if the moisture content in the total construction is stable over time within 10 years. ")
		+ tr("Stable means, the accumumation of moisture from year to year is lower than 1%.");
	if (percentage != STANDARD_PERCENTAGE)
		text += tr("<br>In this case a different criteria is used. The accumulation check uses a maximum change rate of %1 %")
				.arg(percentage, 0, 'f', 1);
	return text;
}


QString VlrMoistureAccumulation2DTexts::calculationTime(double seconds) {
	// The negated test also catches NaN, along with zero and negative times.
	if (!(seconds > 0))
		return tr("No output data");
	const double hours = seconds / 3600;
	const double days = hours / 24;
	// A year counts 365 days (8760 h), and the parts are cut down, not rounded. For example
	// 31626000 s are 8785 h or 366.04 days: 1 year, 1 day and 8785 - 8760 - 24 = 1 hour, shown as
	// "1 a 1 d 1 h".
	const int years = static_cast<int>(days / 365);
	const int d = static_cast<int>(days - 365.0 * years);
	const int h = static_cast<int>(hours - 8760.0 * years - 24.0 * d);
	return QString("%1 a %2 d %3 h").arg(years).arg(d).arg(h);
}


QString VlrMoistureAccumulation2DTexts::steadyState(int steadyYear, bool drying) {
	// -1 means that no steady year was found; it is tested first, so the drying flag has no effect
	// then.
	if (steadyYear == -1)
		return tr("Steady state not reached.");
	if (drying)
		return tr("Construction is contantly drying");
	return tr("Steady state reached after %1 %2.").arg(steadyYear).arg(steadyYear == 1 ? tr("year") : tr("years"));
}


bool VlrMoistureAccumulation2DTexts::missingDataRows(bool hasRecords, bool assessmentActive, bool hasAnnualTotal,
													 QString & row2, QString & row3)
{
	const QString activate = tr("Please activate it (menu: Reports - Assessment settings) and start simulation (again).");
	// The first condition that fails decides the texts. If none fails, both rows keep what the
	// caller had in them.
	if (!hasRecords) {
		row2 = tr("No output data available.");
		row3 = activate;
	}
	else if (!assessmentActive) {
		row2 = tr("Assessment for moisture accumulation is not activated.");
		row3 = activate;
	}
	else if (!hasAnnualTotal) {
		row2 = tr("No data for moisture accumulation check.");
		row3 = tr("Please start simulation (again).");
	}
	else
		return false;
	return true;
}


// Annual values 10, 10.5 and 10.55 at 1 % give the rates 0.05 and 0.0048 against a threshold of
// 0.01, so steadyYear becomes 2. Fewer than two values give no rates.
VlrMoistureAccumulation2DSteadyState moistureAccumulation2DSteadyState(const std::vector<double> & annual, double percentage) {
	VlrMoistureAccumulation2DSteadyState result;
	const double threshold = percentage / 100;
	for (std::size_t k = 1; k < annual.size(); ++k) {
		const double rate = changeRate(annual[k - 1], annual[k]);
		result.rates.push_back(rate);
		// The rate is signed, so a year with less moisture than the one before ends the search as
		// well.
		if (rate < threshold) {
			result.steadyYear = static_cast<int>(k);
			break;
		}
	}
	for (double rate : result.rates)
		if (!(rate < 0))
			result.drying = false;
	return result;
}


VlrMoistureMassHourly readHourlyMoistureMass(const KOR::Path & resultDirectory) {
	VlrMoistureMassHourly hourly;
	const KOR::Path path = resultDirectory / VLR_MOIST_MASS_HOURLY_FILE;
	if (!path.exists())
		return hourly;
	try {
		MORVA::Morva file;
		file.read(path);
		// A single time point makes no curve; the result then stays empty without a reason, as it
		// does for a missing file.
		if (file.m_timepoints.size() > 1) {
			const std::vector<double> & values = file.dataVector();
			hourly.time = KOR::UnitVector(file.m_timepoints.begin(), file.m_timepoints.end(), KOR::Unit("s"));
			hourly.mass = KOR::UnitVector(values.begin(), values.end(), KOR::Unit("kg"));
		}
	}
	catch (KOR::Exception & ex) {
		// a broken file leaves out the chart with its message, not the whole report
		hourly = VlrMoistureMassHourly();
		QStringList lines;
		const std::vector<KOR::Exception::MsgInfo> & stack = ex.messageStack();
		// The messages are listed from the last one on the stack to the first, and escaped because
		// they are joined as HTML.
		for (auto it = stack.rbegin(); it != stack.rend(); ++it)
			lines << QString::fromStdString(it->m_what).toHtmlEscaped();
		hourly.reason = lines.join("<br>");
	}
	return hourly;
}
