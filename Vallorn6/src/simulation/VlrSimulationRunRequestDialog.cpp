/*
 * Asks in a modal dialog whether a run starts afresh or continues, and hands the answer back as a
 * number. The two push buttons store their mode in m_startMode and accept the dialog;
 * requestStartMode() returns that mode, or StartCancelled if the dialog was left another way. The
 * check box is read separately through clearResultDir(), and its state is kept in the property map
 * of VlrSettings for the next dialog. Nothing is deleted or started here; that is left to the
 * caller.
 */
#include "VlrSimulationRunRequestDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "VlrSettings.h"
#include "VlrSimulationStartWidget.h"

VlrSimulationRunRequestDialog::VlrSimulationRunRequestDialog(QWidget * parent) :
	QDialog(parent),
	m_startMode(VlrSimulationStartWidget::StartCancelled)
{
	setWindowTitle(tr("Start Solver"));
	QGridLayout * gridLayout = new QGridLayout(this);
	gridLayout->setObjectName("gridLayout");

	QLabel * label = new QLabel(tr("For this project exist already some output files."), this);
	label->setObjectName("label");
	gridLayout->addWidget(label, 0, 0, 1, 2);
	// Rows 1 and 6 hold no widget and serve as gaps of at least 8 pixels.
	gridLayout->setRowMinimumHeight(1, 8);

	m_pushButtonStart = new QPushButton(this);
	m_pushButtonStart->setObjectName("pushButtonStart");
	m_pushButtonStart->setIcon(QIcon(":/gfx/actions/24x24/reload.png"));
	m_pushButtonStart->setIconSize(QSize(32, 32));
	gridLayout->addWidget(m_pushButtonStart, 2, 0);
	QLabel * label2 = new QLabel(tr("Restart simulation from begin, overwriting existing files."), this);
	label2->setObjectName("label_2");
	gridLayout->addWidget(label2, 2, 1);

	m_checkBoxClearResultDir = new QCheckBox(tr("Clear result directory before starting simulation"), this);
	m_checkBoxClearResultDir->setObjectName("checkBoxClearResultDir");
	gridLayout->addWidget(m_checkBoxClearResultDir, 3, 1);

	QFrame * frame = new QFrame(this);
	frame->setObjectName("frame");
	frame->setFrameShape(QFrame::HLine);
	frame->setFrameShadow(QFrame::Sunken);
	gridLayout->addWidget(frame, 4, 0, 1, 2);

	m_pushButtonContinue = new QPushButton(this);
	m_pushButtonContinue->setObjectName("pushButtonContinue");
	m_pushButtonContinue->setIcon(QIcon(":/gfx/actions/64x64/sim_start.png"));
	m_pushButtonContinue->setIconSize(QSize(32, 32));
	gridLayout->addWidget(m_pushButtonContinue, 5, 0);
	QLabel * label3 = new QLabel(tr("Continue simulation from last output time point."), this);
	label3->setObjectName("label_3");
	gridLayout->addWidget(label3, 5, 1);
	gridLayout->setRowMinimumHeight(6, 8);

	QDialogButtonBox * buttonBox = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
	buttonBox->setObjectName("buttonBox");
	gridLayout->addWidget(buttonBox, 7, 0, 1, 2);
	connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	gridLayout->setColumnStretch(1, 1);

	setTabOrder(m_pushButtonStart, m_checkBoxClearResultDir);
	setTabOrder(m_checkBoxClearResultDir, m_pushButtonContinue);

	const QMap<int, QVariant> & props = VlrSettings::instance().m_propertyMap;
	// value() gives an invalid QVariant for a missing key and does not insert one, so without a
	// stored choice the box starts unchecked.
	const QVariant stored = props.value(VlrSettings::PT_ClearResultDirBeforeStart);
	m_checkBoxClearResultDir->setChecked(stored.isValid() && stored.toBool());

	// Connecting after setChecked() keeps the restored state from being written back through the
	// toggled slot.
	QMetaObject::connectSlotsByName(this);
}


int VlrSimulationRunRequestDialog::requestStartMode() {
	// Reset before each showing, so a reused dialog does not carry over its previous answer.
	m_startMode = VlrSimulationStartWidget::StartCancelled;
	if (exec() == QDialog::Accepted)
		return m_startMode;
	return VlrSimulationStartWidget::StartCancelled;
}


// Still readable after the dialog has closed. It reports the box whichever button was pressed, so
// check the start mode first.
bool VlrSimulationRunRequestDialog::clearResultDir() const {
	return m_checkBoxClearResultDir->isChecked();
}


// accept() ends exec() with Accepted, the one result for which requestStartMode() returns
// m_startMode.
void VlrSimulationRunRequestDialog::on_pushButtonStart_clicked() {
	m_startMode = VlrSimulationStartWidget::StartNew;
	accept();
}


void VlrSimulationRunRequestDialog::on_pushButtonContinue_clicked() {
	m_startMode = VlrSimulationStartWidget::StartContinue;
	accept();
}


// Stored at each toggle, so the choice is kept even if the dialog is then cancelled.
void VlrSimulationRunRequestDialog::on_checkBoxClearResultDir_toggled(bool checked) {
	VlrSettings::instance().m_propertyMap[VlrSettings::PT_ClearResultDirBeforeStart] = checked;
}
