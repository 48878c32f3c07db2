/*
 * Lets the user edit the options of single sketches and keeps the page in step with the frame
 * selection. Showing the page or changing the settings runs onSettingsChanged(), which refreshes
 * the scales, the buttons and the group visibility. A click leads to openSketchDialog(), which
 * takes the dialog's colours from emphasisedSetup() and its starting options from
 * sketchSettingFor(), then stores an accepted result. Sketch numbers count from 1 and index the
 * reference names or output groups, so the order of those lists has to match the report's
 * numbering.
 */
#include "VlrReportInput2DSketchPageWidget.h"

#include <algorithm>

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <VALLORN_Project.h>

#include "VlrReportKinds.h"
#include "VlrReportSettings.h"
#include "VlrReportSketchDialogSetup.h"
#include "VlrReportSketchHelpers.h"

namespace {

/*! Every colour of the map in grey. */
V2D::ColorMap allGrey(const V2D::ColorMap & colors) {
	return greyedColorMap(colors, QString());
}

/*! The assignment type whose references the sketches of a frame show (-1: none). */
int assignmentTypeOfFrame(int frameType) {
	switch (frameType) {
		case RF_Interfaces: return VALLORN::Assignment::AT_Interface;
		case RF_ContactConditions: return VALLORN::Assignment::AT_ContactCondition;
		case RF_InitialConditions: return VALLORN::Assignment::AT_InitialCondition;
		case RF_FieldConditions: return VALLORN::Assignment::AT_FieldCondition;
		default: return -1;
	}
}

} // namespace


void clearLayout(QLayout * layout) {
	if (layout == nullptr)
		return;
	// takeAt(0) moves the remaining items up and returns null once the layout is empty, which ends
	// the loop. A nested layout is its own item: it is emptied first and deleted through item,
	// while its widget() is null and that delete does nothing.
	while (QLayoutItem * item = layout->takeAt(0)) {
		if (item->layout() != nullptr)
			clearLayout(item->layout());
		delete item->widget();
		delete item;
	}
}


VlrReportInput2DSketchPageWidget::VlrReportInput2DSketchPageWidget(QWidget * parent, VlrReportInput2D * report,
																   const VALLORN::Project * project) :
	VlrReportSketchPageWidgetBase(parent),
	m_report(report),
	m_project(project)
{
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setContentsMargins(8, 8, 8, 8);
	lay->setSpacing(8);

	m_constructionGroup = new QGroupBox(tr("Construction"), this);
	QVBoxLayout * cl = new QVBoxLayout(m_constructionGroup);
	QFormLayout * form = new QFormLayout;
	// Has to run before the rows are added, because they take m_scale and m_labelScale.
	createScaleBoxes(m_constructionGroup, QString(), QString());
	form->addRow(tr("Scale"), m_scale);
	form->addRow(tr("Label scale"), m_labelScale);
	cl->addLayout(form);
	m_sketchOptions = new QPushButton(tr("Sketch options"), m_constructionGroup);
	cl->addWidget(m_sketchOptions);
	lay->addWidget(m_constructionGroup);

	// Only frames listed here get a group; updateSketchButtons() passes over the sketches of other
	// frames. A frame added here also needs its default options in sketchSettingFor().
	const std::pair<int, QString> frames[] = {
		{RF_Interfaces, tr("Interfaces")}, {RF_ContactConditions, tr("Contact conditions")},
		{RF_InitialConditions, tr("Initial conditions")}, {RF_FieldConditions, tr("Sources")},
		{RF_Outputs, tr("Outputs")}};
	for (const auto & f : frames) {
		QGroupBox * g = new QGroupBox(f.second, this);
		QVBoxLayout * gl = new QVBoxLayout(g);
		gl->setContentsMargins(8, 8, 8, 8);
		gl->setSpacing(4);
		lay->addWidget(g);
		m_frameGroups[f.first] = std::make_pair(g, gl);
	}
	lay->addStretch(1);

	connect(this, &Wendle::ReportPreviewPageWidget::settingsChanged, this, &VlrReportInput2DSketchPageWidget::onSettingsChanged);
	connect(m_sketchOptions, &QPushButton::clicked, this, &VlrReportInput2DSketchPageWidget::onOpenConstructionSketchDialog);
}


void VlrReportInput2DSketchPageWidget::showEvent(QShowEvent * event) {
	QWidget::showEvent(event);
	// The constructor leaves the frame groups empty, so refreshing here gives the page its buttons
	// when it is first shown.
	onSettingsChanged();
}


void VlrReportInput2DSketchPageWidget::onSettingsChanged() {
	VlrReportSettings * s = settings();
	if (s == nullptr || m_report == nullptr || m_project == nullptr)
		return;
	showScales();
	// The buttons come before the visibility, because updateGroupVisibility() hides a group whose
	// layout holds no button.
	updateSketchButtons();
	updateGroupVisibility();
}


void VlrReportInput2DSketchPageWidget::onOpenConstructionSketchDialog() {
	openSketchDialog(RF_Construction, 1);
}


void VlrReportInput2DSketchPageWidget::onDynamicSketchButtonClicked() {
	QPushButton * b = qobject_cast<QPushButton *>(sender());
	// A sender that is not a push button casts to null, is not found in the map and is ignored.
	const auto it = m_sketchButtons.find(b);
	if (it == m_sketchButtons.end())
		return;
	// copied: the dialog's acceptance rebuilds the buttons
	const std::pair<int, int> key = it->second;
	openSketchDialog(key.first, key.second);
}


void VlrReportInput2DSketchPageWidget::updateSketchButtons() {
	if (m_report == nullptr || m_project == nullptr)
		return;
	// The old buttons are deleted here and are the keys of m_sketchButtons, so the map is cleared
	// straight afterwards and filled again below.
	for (auto & g : m_frameGroups)
		clearLayout(g.second.second);
	m_sketchButtons.clear();
	const VlrReportData data(m_project);
	m_report->setReportData(&data);
	VlrReportSettings * s = settings();
	for (const auto & e : m_report->m_sketchNumbers) {
		const int id = e.first;
		// The construction sketch has its fixed button m_sketchOptions, which opens it as number
		// 1, so it gets no button here.
		if (id == RF_Construction || s == nullptr || !s->hasFrameId(id))
			continue;
		const auto g = m_frameGroups.find(id);
		if (g == m_frameGroups.end())
			continue;
		for (int number : e.second) {
			QPushButton * b = new QPushButton(tr("Sketch %1").arg(number), g->second.first);
			g->second.second->addWidget(b);
			m_sketchButtons[b] = std::make_pair(id, number);
			connect(b, &QPushButton::clicked, this, &VlrReportInput2DSketchPageWidget::onDynamicSketchButtonClicked);
		}
	}
}


void VlrReportInput2DSketchPageWidget::updateGroupVisibility() {
	VlrReportSettings * s = settings();
	if (s == nullptr) {
		m_constructionGroup->setVisible(false);
		for (auto & g : m_frameGroups)
			g.second.first->setVisible(false);
		return;
	}
	// One chosen frame of these five is enough to show the construction group; RF_Outputs alone
	// leaves it hidden.
	bool construction = false;
	for (int id : {RF_Construction, RF_Interfaces, RF_ContactConditions, RF_InitialConditions, RF_FieldConditions})
		construction = construction || s->hasFrameId(id);
	m_constructionGroup->setVisible(construction);
	// A chosen frame without sketches has an empty layout, and its group stays hidden rather than
	// showing an empty box.
	for (auto & g : m_frameGroups)
		g.second.first->setVisible(s->hasFrameId(g.first) && g.second.second->count() > 0);
}


V2D::ConstructionViewSetup2D VlrReportInput2DSketchPageWidget::emphasisedSetup(int frameType, int number) const {
	// Needs the report and the project; openSketchDialog() checks both before calling.
	V2D::ConstructionViewSetup2D setup = reportSketchDialogSetup(*m_report);
	const VlrReportProjectHelper & h = m_report->m_projectHelper;
	switch (frameType) {
		case RF_Interfaces: {
			const QStringList names = assignedReferenceNames(h.m_assignments, VALLORN::Assignment::AT_Interface);
			// Number 2 picks names[1]. A number outside the list leaves the interface colours of
			// the report's set-up, while the contact conditions below are greyed in either case.
			if (number >= 1 && number <= names.size())
				setup.setInterfaceColors(greyedColorMap(h.m_interfaceColors, names[number - 1]));
			setup.setContactConditionColors(allGrey(h.m_contactConditionColors));
			break;
		}
		case RF_ContactConditions: {
			const QStringList names = assignedReferenceNames(h.m_assignments, VALLORN::Assignment::AT_ContactCondition);
			if (number >= 1 && number <= names.size())
				setup.setContactConditionColors(greyedColorMap(h.m_contactConditionColors, names[number - 1]));
			setup.setInterfaceColors(allGrey(h.m_interfaceColors));
			break;
		}
		case RF_Outputs: {
			const std::vector<VlrOutputAssignmentGroup> groups =
				groupOutputsByLocation(h.m_assignments, m_project->discretization, false);
			if (number >= 1 && number <= int(groups.size())) {
				V2D::ColorMap colors = h.m_outputColors;
				// Outputs of the chosen group keep their colour. Each other one goes through
				// allGrey() as a map with a single entry, whose colour is then read back, so it
				// gets the same grey as elsewhere. With outputs A and B and a group holding only
				// A, B alone turns grey.
				for (auto & c : colors)
					if (!groups[std::size_t(number - 1)].names.contains(c.first))
						c.second = allGrey({{c.first, c.second}}).begin()->second;
				setup.setOutputColors(colors);
			}
			break;
		}
		// Initial and field conditions end here too and use the report's set-up unchanged; their
		// emphasis comes from the styles set in sketchSettingFor().
		default:
			break;
	}
	return setup;
}


ConstructionViewSettings VlrReportInput2DSketchPageWidget::sketchSettingFor(int frameType, int number) const {
	// Stored options win and are returned as they are; the defaults below are built only when the
	// sketch has none.
	VlrReportSettings * s = settings();
	if (s != nullptr && s->hasSketchSetting(frameType, number))
		return s->sketchSetting(frameType, number);
	V2D::ConstructionViewSetup2D setup = m_report->constructionViewSetup2D(s, frameType, number);
	const VlrReportProjectHelper & h = m_report->m_projectHelper;
	const int type = assignmentTypeOfFrame(frameType);
	// RF_Outputs has no assignment type here and yields -1, so it is handled in the branch below,
	// by output group instead of reference name.
	if (type >= 0) {
		const QStringList names = assignedReferenceNames(h.m_assignments, type);
		if (number >= 1 && number <= names.size()) {
			const QString & name = names[number - 1];
			switch (frameType) {
				case RF_Interfaces: setupInterfaceColors(setup, h.m_interfaceColors, name); break;
				case RF_ContactConditions: setupContactConditionColors(setup, h.m_contactConditionColors, name); break;
				case RF_InitialConditions: setupInitialConditionStyles(setup, h.m_initialConditionColors, name); break;
				case RF_FieldConditions: setupFieldConditionStyles(setup, h.m_fieldConditionColors, name); break;
				default: break;
			}
		}
	}
	else if (frameType == RF_Outputs) {
		// The grouping takes the same arguments as in emphasisedSetup(), so that one number means
		// the same group in both.
		const std::vector<VlrOutputAssignmentGroup> groups =
			groupOutputsByLocation(h.m_assignments, m_project->discretization, false);
		if (number >= 1 && number <= int(groups.size())) {
			setup.m_viewSettings.m_objectVisibilities = ObjectVisibilities{{V2D::Grey, V2D::Hidden, V2D::Hidden,
																			V2D::Hidden, V2D::Hidden, V2D::Visible}};
			V2D::AreaStyleMap & styles = setup.m_viewSettings.m_outputStyles;
			// Styles from the report's set-up are dropped, then every output colour gets an entry.
			// Outputs outside the group are entered as invisible rather than left out.
			styles.clear();
			for (const auto & c : h.m_outputColors) {
				V2D::AreaStyle a;
				a.m_color = c.second;
				a.m_alpha = 120;
				a.m_brush = Qt::BDiagPattern;
				a.m_visible = groups[std::size_t(number - 1)].names.contains(c.first);
				styles[c.first] = a;
			}
		}
	}
	return setup.m_viewSettings;
}


void VlrReportInput2DSketchPageWidget::openSketchDialog(int frameType, int number) {
	if (m_report == nullptr || m_project == nullptr)
		return;
	// The dialog works on this local copy, so a dialog that is not accepted leaves the stored
	// options as they were.
	ConstructionViewSettings options = sketchSettingFor(frameType, number);
	if (!runSketchDialog(emphasisedSetup(frameType, number), options))
		return;
	VlrReportSettings * s = settings();
	if (s == nullptr)
		return;
	// Stored before the signal is emitted, so that receivers already read the new options.
	s->setSketchSetting(frameType, number, options);
	emit reportSettingsChanged();
}
