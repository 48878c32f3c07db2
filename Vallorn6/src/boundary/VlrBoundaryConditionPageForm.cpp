#include "VlrBoundaryConditionPageForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrCCSelectorWidget.h"

VlrBoundaryConditionPageForm setupBoundaryConditionPageForm(QWidget * page, const char * objectName, int width, int height) {
	VlrBoundaryConditionPageForm form;
	page->setObjectName(objectName);
	page->resize(width, height);
	page->setWindowTitle(QWidget::tr("Form"));
	QVBoxLayout * top = new QVBoxLayout(page);
	top->setObjectName("verticalLayout");
	top->setContentsMargins(0, 0, 0, 0);
	QGroupBox * climate = new QGroupBox(QWidget::tr("Climate data"), page);
	climate->setObjectName("groupBoxClimate");
	QVBoxLayout * climateLayout = new QVBoxLayout(climate);
	climateLayout->setObjectName("verticalLayout_2");
	form.selector = new VlrCCSelectorWidget(climate);
	form.selector->setObjectName("widgetCCSelect");
	climateLayout->addWidget(form.selector);
	top->addWidget(climate);
	QGroupBox * parameter = new QGroupBox(QWidget::tr("Parameter"), page);
	parameter->setObjectName("groupBoxParameter");
	form.grid = new QGridLayout(parameter);
	form.grid->setObjectName("gridLayout");
	top->addWidget(parameter, 1);
	return form;
}


Wendle::ValidatingLineEdit * addPageLineEdit(QGridLayout * grid, int row, const char * labelName, const char * editName,
											 QLabel ** label) {
	QWidget * parent = grid->parentWidget();
	*label = new QLabel(parent);
	(*label)->setObjectName(labelName);
	Wendle::ValidatingLineEdit * edit = new Wendle::ValidatingLineEdit(parent);
	edit->setObjectName(editName);
	grid->addWidget(*label, row, 0);
	grid->addWidget(edit, row, 1);
	return edit;
}
