/*	The checks of the mould assessment and their verdict texts. */
#include "VlrMouldRiskEvaluation.h"

#include <algorithm>

#include <QLocale>

#include <KOR_Exception.h>

#include "MouldGerminationTimeSums.h"
#include "MouldVTTModel.h"
#include "VlrMouldCheckData.h"

const char * const VLR_MOULD_MEDIUM_RISK_COLOR = "#b8860b";

namespace {

/*! Index levels of the VTT verdict: yellow from index 1, red from index 2. */
const double VTT_MEDIUM_RISK_INDEX = 1;
const double VTT_HIGH_RISK_INDEX = 2;
/*! A germination sum this close below 1 counts as 1: the rounding of summed time steps must
	not hide a germination time that was reached.
*/
const double GERMINATION_SUM_TOLERANCE = 1e-9;

// Both values go in through one arg() call, so a "%1" inside the text is not replaced by mistake.
// The text is inserted as it is, without escaping.
QString coloured(const char * colour, const QString & text) {
	return QString("<font color=\"%1\">%2</font>").arg(QString::fromLatin1(colour), text);
}

} // namespace


QString VlrMouldRiskEvaluation::rhVerdict() const {
	const QString verdict = rhAboveLimit ? tr("At least one value is higher than 80% RH. Mould growth is possible.")
										 : tr("No value is higher than 80%. Mould growth is very unlikely.");
	return verdict + tr("<br>Please note that this test is very much on the safe side. Values above 80% do not mean that mould will grow. In this case, further testing using a dynamic prediction method is required.");
}


QString VlrMouldRiskEvaluation::rhFigures() const {
	// Without values rhMaximum is still NaN, which must not appear in the sentence.
	if (rhValueCount == 0)
		return QString();
	return tr("Highest relative humidity at the inner surface in the last year: %1 %. %2 of %3 hourly values lie above 80 %.")
		.arg(QLocale().toString(rhMaximum, 'f', 1)).arg(rhValuesAboveLimit).arg(rhValueCount);
}


// The risk flag is false by default, so this reads "No risk" even when the isopleth check was not
// run; use it only if that check was asked for.
QString VlrMouldRiskEvaluation::isoplethVerdict() const {
	return tr("The isopleth mould check according to WTA 6.3 shows the following result:<br>")
		+ (isoplethRisk ? coloured("red", tr("Mould growth is possible."))
						: coloured("green", tr("No risk for mould growth.")));
}


// The level is also 0 after an error or when the check was not run, so look at vttReason and the
// options before showing this verdict.
QString VlrMouldRiskEvaluation::vttVerdict() const {
	QString verdict;
	switch (vttLevel) {
		case 0:  verdict = coloured("green", tr("No risk for mould growth.")); break;
		case 1:  verdict = coloured(VLR_MOULD_MEDIUM_RISK_COLOR, tr("Medium risk for mould growth.")); break;
		default: verdict = coloured("red", tr("High risk for mould growth.")); break;
	}
	return tr("The VTT mould risk assessment shows the following result:<br>") + verdict;
}


VlrMouldRiskEvaluation evaluateMouldRisk(const VlrMouldCheckData & data, const VlrMouldRiskOptions & options) {
	VlrMouldRiskEvaluation result;
	const std::vector<double> & rh = data.lastYear.relativeHumidity.m_values;
	result.rhAboveLimit = std::any_of(rh.begin(), rh.end(), [](double v) { return v > VlrMouldRiskEvaluation::RH_LIMIT; });
	result.rhValueCount = rh.size();
	result.rhValuesAboveLimit = static_cast<std::size_t>(
		std::count_if(rh.begin(), rh.end(), [](double v) { return v > VlrMouldRiskEvaluation::RH_LIMIT; }));
	// On an empty range max_element returns the end iterator, which must not be dereferenced.
	if (!rh.empty())
		result.rhMaximum = *std::max_element(rh.begin(), rh.end());

	if (options.isopleths) {
		// A copy is converted, so the series in data keeps its seconds; 7200 s become 2 h here.
		KOR::UnitVector hours = data.lastYear.time;
		hours.convert(KOR::Unit("h"));
		result.germinationSums = germinationTimeSums(createMouldIsoplethSet(), hours,
													 data.lastYear.temperature, data.lastYear.relativeHumidity);
		// LIMIT_CURVE serves as the exclusive end of the range, which keeps that curve itself out
		// of the verdict. A sum of 0.9999999999 still counts as reached, 0.999 does not.
		result.isoplethRisk = std::any_of(result.germinationSums.begin(),
										  result.germinationSums.begin() + MouldIsoplethSet::LIMIT_CURVE,
										  [](double s) { return s >= 1.0 - GERMINATION_SUM_TOLERANCE; });
	}

	if (options.vtt) {
		try {
			const KOR::UnitVector whole = vttMouldIndex(data.whole.time, data.whole.temperature, data.whole.relativeHumidity,
														options.vttMaterial, options.vttSurface, options.vttDecline);
			// The index cut for the time series fits here only if the model returns one value per
			// time point of the whole run. A two-year hourly run has 17521 points from 0 to 17520
			// h; its first index is 8761, which leaves 8760 values.
			const auto first = whole.m_values.begin() + static_cast<std::ptrdiff_t>(data.lastYearFirstIndex);
			result.vttIndex = KOR::UnitVector(first, whole.m_values.end(), whole.m_unit);
			const double highest = result.vttIndex.empty() ? 0
				: *std::max_element(result.vttIndex.m_values.begin(), result.vttIndex.m_values.end());
			// The highest value of the year decides, not the last one: an index that rose to 2.3
			// and fell back to 0.8 still gives level 2.
			result.vttLevel = highest >= VTT_HIGH_RISK_INDEX ? 2 : (highest >= VTT_MEDIUM_RISK_INDEX ? 1 : 0);
		}
		catch (KOR::Exception & ex) {
			// The level is assigned last in the try block, so it is still 0 here. The results of
			// the humidity and isopleth checks were stored before and remain usable.
			result.vttIndex = KOR::UnitVector();
			result.vttReason = QString::fromStdString(ex.what()).toHtmlEscaped();
		}
	}
	return result;
}
