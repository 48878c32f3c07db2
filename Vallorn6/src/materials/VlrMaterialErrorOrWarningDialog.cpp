/*	The plausibility report: grouping of the findings, line format and section summaries. */
#include "VlrMaterialErrorOrWarningDialog.h"

#include <map>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include <MM_MaterialCheck.h>

#include "VlrMaterialEditCheckMessage.h"

namespace {

// Turns the results of a material check into an HTML report and shows it in a modal dialog. The
// findings are first sorted by severity, section and subject; then the sections are walked in
// order, each writing its coloured lines and, where it has one, its summary. The summaries search
// the complete list of findings instead of the sorted groups and go by subject and problem, not by
// severity. Severity and section numbers serve as indices into the constant tables, so enum order
// and table order belong together.
const char * const CONTEXT = "VlrMaterialErrorOrWarningDialog";

// Gives the free functions here access to the dialog's translations. Qt's string extraction does
// not see through this wrapper, so each literal passed in also needs QT_TRANSLATE_NOOP with the
// same context, or it would stay untranslated.
QString tr_(const char * text) {
	return QCoreApplication::translate(CONTEXT, text);
}

/*! Severity groups in the order their lines appear within a section. */
enum Group { G_Error, G_PotentialError, G_Warning, G_Valid, NUM_G };

// The two flags are read together: error and warning both set mean a potential error, which
// depends on a model option, while an error alone is unconditional. The problem code is not
// consulted here, unlike in the summaries.
Group groupOf(const MM::MaterialCheckResult & r) {
	if (r.m_error)
		return r.m_warning ? G_PotentialError : G_Error;
	return r.m_warning ? G_Warning : G_Valid;
}

// Indexed by Group, so a new or moved enum value needs the same change here and in the columns of
// CLOSING_BREAK.
const char * const COLOR_TAGS[NUM_G] = {
	"<font color=\"red\">", "<font color=\"orange\">", "<font color=\"blue\">", "<font color=\"black\">"
};

// Indexed by section number. The macro only marks the literals; the translation happens when the
// report is built, so a translator installed after static initialisation still takes effect.
const char * const HEADINGS[NUM_VMCS] = {
	QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "<h2>Thermal storage</h2>"),
	QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "<h2>Thermal transport</h2>"),
	QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "<h2>Moisture storage</h2>"),
	QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "<h2>Moisture transport</h2>"),
	QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "<h2>Air transport</h2>")
};

/*! Whether a group's lines in a section end with one more "<br>". */
const bool CLOSING_BREAK[NUM_VMCS][NUM_G] = {
	{ true, false, true, true },	// thermal storage
	{ true, true, true, true },		// thermal transport
	{ true, true, true, true },		// moisture storage
	{ true, true, true, false },	// moisture transport
	{ true, true, true, false }		// air transport
};

/*! Text of the model option under which a potential error is an error. */
QString conditionText(int condition) {
	switch (condition) {
		case MM::MCC_IceForming:			return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Error when ice forming is switched on."));
		case MM::MCC_StrictMonotonicCheck:	return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Error when strict monotonic function check is switched on."));
		case MM::MCC_AirTransport:			return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Error when air transport is switched on."));
		case MM::MCC_KirchhoffOff:			return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Error when Kirchhoff-potential calculation is switched off."));
		case MM::MCC_None:					return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Unkown condition."));
		// An unlisted condition adds no text, in contrast to MCC_None, which has a sentence of its
		// own.
		default:							return QString();
	}
}

/*! The section of a subject: the first group predicate that accepts it, -1 for none. */
int sectionOf(int subject) {
	// The order matters if two predicates accept the same subject: the first match wins, so a
	// finding is listed in one section only.
	if (MM::isThermalStorageSubject(subject))		return VMCS_ThermalStorage;
	if (MM::isThermalTransportSubject(subject))		return VMCS_ThermalTransport;
	if (MM::isMoistureStorageSubject(subject))		return VMCS_MoistureStorage;
	if (MM::isMoistureTransportSubject(subject))	return VMCS_MoistureTransport;
	if (MM::isAirTransportSubject(subject))			return VMCS_AirTransport;
	return -1;
}

typedef std::vector<MM::MaterialCheckResult> Findings;

/*! True when some finding has the subject and is valid. */
bool validFinding(const Findings & findings, int subject) {
	// A subject without findings gives false here and in faultyFinding(), and a subject with
	// several findings can give true in both. Neither function is therefore the negation of the
	// other.
	for (const MM::MaterialCheckResult & r : findings)
		if (r.m_subject == subject && r.m_problem == MM::MCP_Valid)
			return true;
	return false;
}

/*! True when some finding has the subject and a problem. */
bool faultyFinding(const Findings & findings, int subject) {
	for (const MM::MaterialCheckResult & r : findings)
		if (r.m_subject == subject && r.m_problem != MM::MCP_Valid)
			return true;
	return false;
}

QString thermalStorageSummary(const Findings & findings) {
	bool faulty = false;
	for (const MM::MaterialCheckResult & r : findings) {
		// A valid u(T) decides at once, even after a fault has been seen. With a faulty Ce
		// followed by a valid UT, faulty is already true, yet the u(T) sentence is returned; this
		// is why faults are only remembered until the loop ends.
		if (r.m_subject == MM::MCS_UT && r.m_problem == MM::MCP_Valid)
			return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Given u(T) function is used."));
		if ((r.m_subject == MM::MCS_Ce || r.m_subject == MM::MCS_Rho) && r.m_problem != MM::MCP_Valid)
			faulty = true;
	}
	if (faulty)
		return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Error in thermal storage section."));
	// Also reached when Ce and Rho have no findings at all, since only a reported problem counts
	// as a fault.
	return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Linear approach by using cet and rho is used."));
}

QString thermalTransportSummary(const Findings & findings) {
	const bool moisture = validFinding(findings, MM::MCS_LambdaThetaL);
	const bool temperature = validFinding(findings, MM::MCS_LambdaT);
	const bool ice = validFinding(findings, MM::MCS_LambdaThetaIce);
	// A missing Lambda finding counts as sound. The value matters only when neither the moisture
	// nor the temperature function is valid, because those are tested first.
	const bool drySound = !faultyFinding(findings, MM::MCS_Lambda);
	const QString iceNote = ice ? tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", " Separate function for dependence on ice content."))
								: QString();
	if (moisture && temperature)
		return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Thermal conductivity depends on moisture content and temperature.")) + iceNote;
	if (moisture)
		return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Thermal conductivity depends on moisture content.")) + iceNote;
	if (temperature)
		return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Thermal conductivity depends on temperature.")) + iceNote;
	if (drySound)
		return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Linear approach by using lambda dry and thermal conductivity of water.")) + iceNote;
	// The ice note is left out here: a valid ice function does not make up for a faulty Lambda
	// when the other two functions are absent.
	return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Error in thermal transport section."));
}

// The sources are tried in a fixed order: air flag, retention function, sorption isotherm, Gauss
// model. The first valid one names the model, so a material with both a valid retention function
// and a valid isotherm is reported with the retention function. The freezing note follows any of
// them, but not the error sentence.
QString moistureStorageSummary(const Findings & findings) {
	const QString freezingNote = validFinding(findings, MM::MCS_MwuT)
			? tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "<br>Separate function for freezing point."))
			: QString();
	if (validFinding(findings, MM::MCS_FlagAir))
		return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Material is air. Moisture storage will be calculated internally.")) + freezingNote;
	if (validFinding(findings, MM::MCS_ThetaLpC)) {
		const QString reverse = validFinding(findings, MM::MCS_pCThetaL)
				? tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", " Reverse function is given."))
				: tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Reverse function will be calculated internally."));
		return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Moisture retention function will be used.<br>")) + reverse + freezingNote;
	}
	if (validFinding(findings, MM::MCS_ThetaLRH))
		return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Sorption isotherm is given.")) + freezingNote;
	if (validFinding(findings, MM::MCS_ModelGauss))
		return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Moisture retention will be calculated by using given GAUSS model parameter.")) + freezingNote;
	return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Error in moisture section."));
}

QString liquidTransportSummary(const Findings & findings) {
	QString text;
	if (!findings.empty() && validFinding(findings, MM::MCS_KlThetaL))
		text = tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Liquid transport by using Kl(Thetal) function."));
	else if (!findings.empty() && validFinding(findings, MM::MCS_DlThetaL))
		text = tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Liquid transport by using Dl(Thetal) function."));
	else
		text = tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Error in liquid transport section."));
	// The break keeps this sentence apart from the vapour sentence, which follows in the same
	// paragraph.
	return text + "<br>";
}

QString vaporTransportSummary(const Findings & findings) {
	// A valid Kv function takes precedence over a faulty Mew; without a finding for either, the
	// linear model is reported.
	if (validFinding(findings, MM::MCS_KvThetaL))
		return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Vapour transport by using Kv(Thetal) function."));
	if (faultyFinding(findings, MM::MCS_Mew))
		return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Error in vapour transport section."));
	return tr_(QT_TRANSLATE_NOOP("VlrMaterialErrorOrWarningDialog", "Vapour transport by using linear model with µ_dry."));
}

} // namespace


QStringList materialCheckReportFragments(const Findings & findings) {
	// group -> section -> subject -> findings in input order
	std::map<int, std::map<int, Findings> > groups[NUM_G];
	for (const MM::MaterialCheckResult & r : findings) {
		const int section = sectionOf(r.m_subject);
		// Such a finding has no heading to stand under, and a negative key would never be reached
		// by the section loop.
		if (section < 0)
			continue;
		// The maps order subjects by their number, while push_back keeps findings of one subject
		// in input order.
		groups[groupOf(r)][section][r.m_subject].push_back(r);
	}

	QStringList fragments;
	fragments << "<html><body>";
	for (int section = 0; section < NUM_VMCS; ++section) {
		fragments << "<p>" << tr_(HEADINGS[section]);
		for (int g = 0; g < NUM_G; ++g) {
			// Uses find() because operator[] would insert an empty section, and the closing break
			// below would then be written for a group without lines.
			auto it = groups[g].find(section);
			if (it == groups[g].end())
				continue;
			for (const auto & subject : it->second) {
				for (const MM::MaterialCheckResult & r : subject.second) {
					// The loop counts in int, so the section is cast back to the enum that the
					// message function takes.
					QString line = COLOR_TAGS[g] + materialCheckMessage(VlrMaterialCheckSection(section), r);
					if (g == G_PotentialError)
						line += " " + conditionText(r.m_condition);
					fragments << line + "</font color>" << "<br>";
				}
			}
			// Written once per group that has lines, not per finding. Potential errors in thermal
			// storage, for example, end with just the break of their last line.
			if (CLOSING_BREAK[section][g])
				fragments << "<br>";
		}
		switch (section) {
			case VMCS_ThermalStorage:		fragments << thermalStorageSummary(findings); break;
			case VMCS_ThermalTransport:		fragments << thermalTransportSummary(findings); break;
			case VMCS_MoistureStorage:		fragments << moistureStorageSummary(findings); break;
			case VMCS_MoistureTransport:	fragments << liquidTransportSummary(findings) << vaporTransportSummary(findings); break;
			// Air transport has no summary and ends after its lines.
			default: break;
		}
		fragments << "</p>";
	}
	fragments << "</body></html>";
	return fragments;
}


QString materialCheckReportHtml(const Findings & findings) {
	return materialCheckReportFragments(findings).join(" ");
}


VlrMaterialErrorOrWarningDialog::VlrMaterialErrorOrWarningDialog(QWidget * parent) :
	QDialog(parent)
{
	setObjectName("VlrMaterialErrorOrWarningDialog");
	resize(801, 501);
	setWindowTitle(tr("Errors or Warnings in Material"));
	QVBoxLayout * verticalLayout = new QVBoxLayout(this);
	verticalLayout->setObjectName("verticalLayout");
	// The dialog is the Qt parent of the view and the button box and deletes them with itself, so
	// there is no destructor to write.
	m_textEdit = new QTextEdit(this);
	m_textEdit->setObjectName("textEdit");
	m_textEdit->setReadOnly(true);
	verticalLayout->addWidget(m_textEdit);
	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
	m_buttonBox->setObjectName("buttonBox");
	verticalLayout->addWidget(m_buttonBox);
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}


void VlrMaterialErrorOrWarningDialog::showFindings(const Findings & findings) {
	// Replaces the previous text, so one dialog can show several reports in turn. It has to come
	// before exec(), which blocks until the dialog is closed.
	m_textEdit->setHtml(materialCheckReportHtml(findings));
	exec();
}
