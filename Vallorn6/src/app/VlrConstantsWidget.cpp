#include "VlrConstantsWidget.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "VlrQuantityTableView.h"

VlrConstantsWidget::VlrConstantsWidget(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
	setObjectName("VlrConstantsWidget");
	setWindowTitle(tr("Built-in constants and definitions"));
	resize(1089, 700);
	QVBoxLayout * lay = new QVBoxLayout(this);
	tabWidget = new QTabWidget(this);
	tabWidget->setObjectName("tabWidget");
	QWidget * tabConstants = new QWidget;
	tabConstants->setObjectName("tabConstants");
	QVBoxLayout * lc = new QVBoxLayout(tabConstants);
	plainTextEditConstants = new QPlainTextEdit(tabConstants);
	plainTextEditConstants->setObjectName("plainTextEditConstants");
	lc->addWidget(plainTextEditConstants);
	QWidget * tabQuantities = new QWidget;
	tabQuantities->setObjectName("tabQuantities");
	QVBoxLayout * lq = new QVBoxLayout(tabQuantities);
	tableWidgetQuantities = new VlrQuantityTableView(tabQuantities);
	tableWidgetQuantities->setObjectName("tableWidgetQuantities");
	lq->addWidget(tableWidgetQuantities);
	tabWidget->addTab(tabConstants, tr("Constants"));
	tabWidget->addTab(tabQuantities, tr("Quantities"));
	tabWidget->setCurrentIndex(0);
	lay->addWidget(tabWidget);
	buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
	buttonBox->setObjectName("buttonBox");
	lay->addWidget(buttonBox);
	connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	setTabOrder(tabWidget, plainTextEditConstants);
	setTabOrder(plainTextEditConstants, tableWidgetQuantities);

	setupQuantityTableView(tableWidgetQuantities);
	plainTextEditConstants->setFont(QFont("Consolas"));
	for (const QString & paragraph : constantsText())
		plainTextEditConstants->appendPlainText(paragraph);
}


QStringList VlrConstantsWidget::constantsText() {
	const QString BREAK = "\n";
	return QStringList()
		<< QString("PI            = %1").arg(3.141592653589793)
		<< QString("BOLTZMANN     = %1 W/m2K4").arg(5.67e-8, 0, 'f', 10)
		<< QString("FARADAY       = %1 sA/mol").arg(96485.3415)
		<< QString("GRAVITY       = %1 m/s2").arg(9.807)
		<< QString("R_IDEAL_GAS   = %1 J/molK - Universal gas constant").arg(8.314472)
		<< QString("R_VAPOR       = %1 J/kgK - Gas constant for water vapor (or in kgm2/s2kgK or m2/s2K)").arg(461.89)
		<< QString("R_AIR         = %1 J/kgK - Gas constant for dry air ").arg(287.1)
		<< BREAK
		<< QString("RHO_W         = %1 kg/m3 - Density of water)").arg(1000.0)
		<< QString("RHO_AIR       = %1 kg/m3 - Density of air at 20 degC, RHO_AIR = GASPRESS_REF/(R_AIR*T_REF_20)").arg(1.205)
		<< QString("RHO_ICE       = %1 kg/m3 - Density of water ice at 0 degC").arg(916.7)
		<< BREAK
		<< QString("C_WATER       = %1 J/kgK - Specific heat capacity of the liquid water").arg(4180.0)
		<< QString("C_ICE         = %1 J/kgK - Specific heat capacity of the ice").arg(2108.0)
		<< QString("C_VAPOR       = %1 J/kgK - Specific heat capacity of the water vapor").arg(2050.0)
		<< QString("C_AIR         = %1 J/kgK - Specific heat capacity of dry air").arg(1006.0)
		<< BREAK
		<< QString("H_EVAP        = %1 J/kg - Specific heat of evaporation of water vapor (w.r.t. 0K)").arg(3080000.0)
		<< QString("H_FREEZE      = %1 J/kg - Specific heat of crystallization of ice (w.r.t. 0K)").arg(-232417.0)
		<< BREAK
		<< QString("GASPRESS_REF  = %1 Pa - Reference gas/air pressure").arg(101325.0)
		<< QString("T_DEFAULT     = %1 K - Temperature used for isothermal calculations").arg(293.15)
		<< QString("T_REF_23      = %1 K - Reference temperature").arg(296.15)
		<< QString("DV_AIR        = %1 m2/s - Water vapor diffusivity in air at reference temperature").arg(2.662e-5);
}
