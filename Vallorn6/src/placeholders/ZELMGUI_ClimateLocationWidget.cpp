/*
 * Lets the user type a climate data file reference and set the ground albedo, and shows the
 * resolved path beside them. User edits leave as signals; the project's state comes in through
 * updateFromProject(), which blocks signals so that showing a value is not taken for an edit. The
 * widget itself writes nothing to the project.
 */
#include "ZELMGUI_ClimateLocationWidget.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ZELMGUI {

ClimateLocationWidget::ClimateLocationWidget(QWidget * parent) : QWidget(parent) {
	setObjectName("ClimateLocationWidget");
	QVBoxLayout * lay = new QVBoxLayout(this);
	QLabel * note = new QLabel(tr("The climate station map and tree are not available yet. Enter the climate data file "
								  "(placeholders such as ${Climate Database} are allowed)."), this);
	note->setWordWrap(true);
	lay->addWidget(note);
	QFormLayout * form = new QFormLayout;
	m_lineEditClimateFile = new QLineEdit(this);
	m_lineEditClimateFile->setObjectName("lineEditClimateFile");
	form->addRow(tr("Climate data file:"), m_lineEditClimateFile);
	m_labelResolved = new QLabel(this);
	m_labelResolved->setObjectName("labelResolved");
	m_labelResolved->setWordWrap(true);
	m_labelResolved->setTextInteractionFlags(Qt::TextSelectableByMouse);
	form->addRow(tr("Resolved file:"), m_labelResolved);
	m_spinBoxAlbedo = new QDoubleSpinBox(this);
	m_spinBoxAlbedo->setObjectName("spinBoxAlbedo");
	// The range also limits values set from code: setValue(1.3) would give 1.
	m_spinBoxAlbedo->setRange(0, 1);
	m_spinBoxAlbedo->setSingleStep(0.05);
	m_spinBoxAlbedo->setValue(0.2);
	form->addRow(tr("Albedo of the ground:"), m_spinBoxAlbedo);
	lay->addLayout(form);
	QPushButton * report = new QPushButton(tr("Location climate report..."), this);
	report->setObjectName("pushButtonReport");
	lay->addWidget(report, 0, Qt::AlignLeft);
	lay->addStretch(1);

	// The path is reported when Return is pressed or the field loses focus, not on each keystroke.
	// Outer blanks are cut off first.
	connect(m_lineEditClimateFile, &QLineEdit::editingFinished, this, [this]() {
		emit climateDataPathChanged(m_lineEditClimateFile->text().trimmed());
	});
	// Connected after the initial 0.2 is set, so building the widget reports no albedo change.
	// QOverload picks the signal that carries a double where valueChanged has several forms.
	connect(m_spinBoxAlbedo, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &ClimateLocationWidget::albedoChanged);
	connect(report, &QPushButton::clicked, this, &ClimateLocationWidget::showClimateReport);
}


void ClimateLocationWidget::setupUI(const Settings & settings) {
	m_settings = settings;
}


void ClimateLocationWidget::setProjectPath(const KOR::Path & projectFile) {
	m_projectFile = projectFile;
}


void ClimateLocationWidget::updateFromProject(const KOR::Path & projectFile, const QString & reference, const KOR::Path & resolved,
											  ClimateSource source)
{
	// Until the function returns, nothing this widget emits reaches its listeners, so a refresh
	// cannot come back to the project as a new edit.
	const QSignalBlocker block(this);
	const QSignalBlocker blockEdit(m_lineEditClimateFile);
	m_projectFile = projectFile;
	m_source = source;
	m_lineEditClimateFile->setText(reference);
	m_labelResolved->setText(QString::fromStdString(resolved.str()));
}


// Returns the field's text as it stands, outer blanks included, whereas climateDataPathChanged
// carries it trimmed.
QString ClimateLocationWidget::reference() const {
	return m_lineEditClimateFile->text();
}

} // namespace ZELMGUI
