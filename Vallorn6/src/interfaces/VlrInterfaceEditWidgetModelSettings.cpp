/*
 * Shows the model settings of an interface as plain text and carries them unchanged from
 * populateUi() to storeInput(). Both work on the private copy m_kept, and updateText() renders
 * that copy after each change. applyDefaults() replaces the copy with an empty one, which is also
 * the first step of every load.
 */
#include "VlrInterfaceEditWidgetModelSettings.h"

#include <QLabel>
#include <QVBoxLayout>

#include <VALLORN_Interface.h>
#include <VALLORN_KeywordList.h>

using VALLORN::Interface;

namespace {

// These describe the surface and not the climate model. They are left out of the kept copy, so
// storing this page cannot overwrite the angles held by the interface.
bool isSurfaceParameter(int p) {
	return p == Interface::P_Orientation || p == Interface::P_Inclination || p == Interface::P_Area;
}

} // namespace


VlrInterfaceEditWidgetModelSettings::VlrInterfaceEditWidgetModelSettings(QWidget * parent, const char * objectName,
																		 const QString & title) :
	VlrInterfaceEditWidgetBase(parent),
	m_kept(new Interface)
{
	setObjectName(objectName);
	setWindowTitle(tr("Form"));
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	QLabel * label = new QLabel(title, this);
	label->setObjectName("labelTitle");
	label->setWordWrap(true);
	layout->addWidget(label);
	m_labelSettings = new QLabel(this);
	m_labelSettings->setObjectName("labelSettings");
	m_labelSettings->setWordWrap(true);
	m_labelSettings->setTextInteractionFlags(Qt::TextSelectableByMouse);
	layout->addWidget(m_labelSettings);
	layout->addStretch(1);
	updateText();
}


VlrInterfaceEditWidgetModelSettings::~VlrInterfaceEditWidgetModelSettings() = default;


void VlrInterfaceEditWidgetModelSettings::populateUi(const Interface & iface) {
	// Starts from an empty copy so that nothing of an interface loaded earlier remains.
	applyDefaults();
	for (int p = 0; p < Interface::NUM_P; ++p)
		if (!isSurfaceParameter(p))
			m_kept->m_para[p] = iface.m_para[p];
	for (int f = 0; f < Interface::NUM_F; ++f)
		m_kept->m_flag[f] = iface.m_flag[f];
	m_kept->m_indoorWTAType = iface.m_indoorWTAType;
	m_kept->m_ashrae160Occupancy = iface.m_ashrae160Occupancy;
	m_kept->m_ashrae160Ventilation = iface.m_ashrae160Ventilation;
	updateText();
}


void VlrInterfaceEditWidgetModelSettings::storeInput(Interface & iface) {
	// An empty name marks a parameter as not set. Skipping those leaves the target's own values
	// alone, whereas the three types further down are always written.
	for (int p = 0; p < Interface::NUM_P; ++p)
		if (!isSurfaceParameter(p) && !m_kept->m_para[p].m_name.empty())
			iface.m_para[p] = m_kept->m_para[p];
	for (int f = 0; f < Interface::NUM_F; ++f)
		if (!m_kept->m_flag[f].m_name.empty())
			iface.m_flag[f] = m_kept->m_flag[f];
	iface.m_indoorWTAType = m_kept->m_indoorWTAType;
	iface.m_ashrae160Occupancy = m_kept->m_ashrae160Occupancy;
	iface.m_ashrae160Ventilation = m_kept->m_ashrae160Ventilation;
}


void VlrInterfaceEditWidgetModelSettings::applyDefaults() {
	// The parameters are cleared as well, so that no value a new Interface might bring along is
	// listed or stored as if the user had kept it.
	m_kept.reset(new Interface);
	for (KOR::Parameter & p : m_kept->m_para)
		p.clear();
	updateText();
}


QString VlrInterfaceEditWidgetModelSettings::settingsText() const {
	return m_labelSettings->text();
}


// Lists only what is set: named parameters and flags, and types that differ from their NUM_ value.
// A flag named F that is switched on gives the line "F = true".
void VlrInterfaceEditWidgetModelSettings::updateText() {
	QStringList lines;
	for (int p = 0; p < Interface::NUM_P; ++p)
		if (!m_kept->m_para[p].m_name.empty())
			lines << QString::fromStdString(m_kept->m_para[p].toString());
	for (int f = 0; f < Interface::NUM_F; ++f)
		if (!m_kept->m_flag[f].m_name.empty())
			lines << QString("%1 = %2").arg(QString::fromStdString(m_kept->m_flag[f].m_name),
											m_kept->m_flag[f].m_state ? "true" : "false");
	if (m_kept->m_indoorWTAType != Interface::NUM_WTA)
		lines << QString("IndoorWTAType = %1").arg(VALLORN::KeywordList::Keyword("Interface::indoorWTAType_t", m_kept->m_indoorWTAType));
	if (m_kept->m_ashrae160Occupancy != Interface::NUM_AO)
		lines << QString("ASHRAE160Occupancy = %1")
					 .arg(VALLORN::KeywordList::Keyword("Interface::indoorASHRAE160Occupancy_t", m_kept->m_ashrae160Occupancy));
	if (m_kept->m_ashrae160Ventilation != Interface::NUM_AV)
		lines << QString("ASHRAE160Ventilation = %1")
					 .arg(VALLORN::KeywordList::Keyword("Interface::indoorASHRAE160Ventilation_t", m_kept->m_ashrae160Ventilation));
	if (lines.isEmpty())
		m_labelSettings->setText(tr("The model's default settings apply."));
	else
		m_labelSettings->setText(tr("Settings kept as stored:") + "\n" + lines.join("\n"));
}
