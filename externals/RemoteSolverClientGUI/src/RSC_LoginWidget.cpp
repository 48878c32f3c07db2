/*
 * Builds the login form and drives the login through a RemoteSolverClientBase. A click on Login
 * only starts the connection; once the client reports it established, the widget sends user name
 * and password digest and tells the client to expect the verdict. The client's signals come back
 * as status lines and as the enabled state of the two buttons. setClientBase() has to come before
 * the buttons can do anything, and readSettings() before writeSettings() stores anything.
 */
#include "RSC_LoginWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStringListModel>
#include <QTcpSocket>

#include <KOR_MD5.h>

#include "RSC_RemoteSolverClientBase.h"
#include "RSC_RemoteSolverClientCommands.h"

namespace RSC {

namespace {

const char * const SETTINGS_GROUP = "RemoteSolverServerLoginData";
// Upper bound for the entries that onAddStatusMessage() keeps, the new one included.
const int STATUS_LINES = 10;

} // namespace


LoginWidget::LoginWidget(QWidget * parent) :
	QWidget(parent),
	m_addressModel(new QStringListModel(this))
{
	QGridLayout * grid = new QGridLayout(this);
	grid->addWidget(new QLabel(tr("Server (IP-Address):"), this), 0, 0);
	m_comboBoxServerIP = new QComboBox(this);
	m_comboBoxServerIP->setObjectName("comboBoxServerIP");
	m_comboBoxServerIP->setEditable(true);
	// The model is the address history itself, so a row inserted at login shows up in the list at
	// once and is what writeSettings() stores.
	m_comboBoxServerIP->setModel(m_addressModel);
	grid->addWidget(m_comboBoxServerIP, 0, 1);
	grid->addWidget(new QLabel(tr("Port:"), this), 0, 2);
	m_lineEditServerPort = new QLineEdit(this);
	m_lineEditServerPort->setObjectName("lineEditServerPort");
	// The validator still lets the field be empty while editing, so readers of the text cannot
	// count on a number.
	m_lineEditServerPort->setValidator(new QIntValidator(1, 65535, m_lineEditServerPort));
	grid->addWidget(m_lineEditServerPort, 0, 3);
	grid->addWidget(new QLabel(tr("User:"), this), 1, 0);
	m_lineEditUser = new QLineEdit(this);
	m_lineEditUser->setObjectName("lineEditUser");
	grid->addWidget(m_lineEditUser, 1, 1);
	grid->addWidget(new QLabel(tr("Password:"), this), 1, 2);
	m_lineEditPassword = new QLineEdit(this);
	m_lineEditPassword->setObjectName("lineEditPassword");
	m_lineEditPassword->setEchoMode(QLineEdit::Password);
	grid->addWidget(m_lineEditPassword, 1, 3);
	m_labelSecurity = new QLabel(tr("The connection to the solver service is not encrypted: use it only within a trusted "
									"network. The password is not stored."), this);
	m_labelSecurity->setObjectName("labelSecurity");
	m_labelSecurity->setWordWrap(true);
	grid->addWidget(m_labelSecurity, 2, 0, 1, 4);
	QHBoxLayout * buttons = new QHBoxLayout;
	m_pushButtonLogin = new QPushButton(tr("Login"), this);
	m_pushButtonLogin->setObjectName("pushButtonLogin");
	m_pushButtonLogout = new QPushButton(tr("Logout"), this);
	m_pushButtonLogout->setObjectName("pushButtonLogout");
	m_pushButtonLogout->setEnabled(false);
	buttons->addWidget(m_pushButtonLogin);
	buttons->addWidget(m_pushButtonLogout);
	buttons->addStretch(1);
	grid->addLayout(buttons, 3, 0, 1, 4);
	m_plainTextEditStatus = new QPlainTextEdit(this);
	m_plainTextEditStatus->setObjectName("plainTextEditStatus");
	m_plainTextEditStatus->setReadOnly(true);
	m_plainTextEditStatus->setCenterOnScroll(true);
	QFont f = m_plainTextEditStatus->font();
	f.setPointSize(9);
	m_plainTextEditStatus->setFont(f);
	grid->addWidget(m_plainTextEditStatus, 4, 0, 1, 4);
	grid->setColumnStretch(1, 1);

	setTabOrder(m_lineEditServerPort, m_lineEditUser);
	setTabOrder(m_lineEditUser, m_lineEditPassword);
	setTabOrder(m_lineEditPassword, m_pushButtonLogin);
	setTabOrder(m_pushButtonLogin, m_pushButtonLogout);
	setTabOrder(m_pushButtonLogout, m_plainTextEditStatus);

	// Connected by hand. The slot names and object names also fit
	// QMetaObject::connectSlotsByName(); calling that as well would run each of these slots twice
	// per signal.
	connect(m_pushButtonLogin, &QPushButton::clicked, this, &LoginWidget::on_pushButtonLogin_clicked);
	connect(m_pushButtonLogout, &QPushButton::clicked, this, &LoginWidget::on_pushButtonLogout_clicked);
	connect(m_lineEditPassword, &QLineEdit::returnPressed, this, &LoginWidget::on_lineEditPassword_returnPressed);
}


// Meant to be called once: earlier connections are not dropped, so a second call with the same
// client would show each status message twice.
void LoginWidget::setClientBase(RemoteSolverClientBase * clientBase) {
	m_clientBase = clientBase;
	connect(clientBase, &RemoteSolverClientBase::addStatusMessage, this, &LoginWidget::onAddStatusMessage);
	connect(clientBase, &RemoteSolverClientBase::connectionStateChanged, this, &LoginWidget::onConnectionStateChanged);
	connect(clientBase, &RemoteSolverClientBase::connectionEstablished, this, &LoginWidget::onConnectionEstablished);
}


// Also remembers both names, which writeSettings() needs to find the same place again. Without
// stored values the form starts with 'localhost' and port 10000.
void LoginWidget::readSettings(const QString & organization, const QString & application) {
	m_organization = organization;
	m_applicationName = application;
	QSettings s(organization, application);
	s.beginGroup(SETTINGS_GROUP);
	m_addressModel->setStringList(s.value("IPAddresses", QStringList({ "localhost" })).toStringList());
	m_comboBoxServerIP->setCurrentIndex(0);
	m_lineEditServerPort->setText(QString::number(s.value("Port", 10000u).toUInt()));
	m_lineEditUser->setText(s.value("UserName").toString());
}


// Without an organization, that is before readSettings(), nothing is written.
void LoginWidget::writeSettings() {
	if (m_organization.isEmpty())
		return;
	QSettings s(m_organization, m_applicationName);
	s.beginGroup(SETTINGS_GROUP);
	s.setValue("IPAddresses", m_addressModel->stringList());
	// A port text that does not convert leaves the stored port as it was.
	bool ok = false;
	const unsigned int port = m_lineEditServerPort->text().toUInt(&ok);
	if (ok)
		s.setValue("Port", port);
	s.setValue("UserName", m_lineEditUser->text());
}


// The digest is taken over the UTF-8 bytes of the password, so the same password gives the same
// digest whatever the local encoding.
void LoginWidget::loginData(QString & user, QString & passwordDigest) const {
	user = m_lineEditUser->text();
	passwordDigest = QString::fromStdString(KOR::md5String(m_lineEditPassword->text().toUtf8().toStdString()));
}


// Rebuilds the whole text each time. With ten lines shown, the new one makes eleven and mid(1)
// drops the oldest. Blank lines go after the cut; an empty field, which splits into one empty
// string, thus leaves no gap at the top.
void LoginWidget::onAddStatusMessage(const QString & msg) {
	QStringList lines = m_plainTextEditStatus->toPlainText().split('\n');
	lines << msg;
	lines = lines.mid(qMax(0, lines.size() - STATUS_LINES));
	QStringList shown;
	for (const QString & l : lines)
		if (!l.trimmed().isEmpty())
			shown << l;
	m_plainTextEditStatus->setPlainText(shown.join('\n'));
	m_plainTextEditStatus->ensureCursorVisible();
}


// False also means that a reply is awaited: the client emits it with each request and true when a
// message arrives. Login can therefore be enabled on an open connection, which is why the click
// handler tests the socket.
void LoginWidget::onConnectionStateChanged(bool connected) {
	m_pushButtonLogin->setEnabled(!connected);
	m_pushButtonLogout->setEnabled(connected);
}


// Runs when the TCP connection stands, before the service has accepted the user. processEvents()
// lets the status line appear before the login is sent.
void LoginWidget::onConnectionEstablished() {
	m_pushButtonLogin->setEnabled(false);
	onAddStatusMessage(tr("Connected"));
	QCoreApplication::processEvents();
	QString user, digest;
	loginData(user, digest);
	// The client is told only after a successful send; from then on a failed-command reply counts
	// as a refused login.
	if (RemoteSolverClientCommands::sendLogin(m_clientBase->m_tcpSocket, user, digest)) {
		m_clientBase->expectLoginReply();
	}
	else {
		QMessageBox::critical(this, tr("Login failure"), tr("Error sending login message."));
		onAddStatusMessage(tr("Not connected"));
	}
}


void LoginWidget::on_pushButtonLogin_clicked() {
	if (m_clientBase == nullptr)
		return;
	const QString address = m_comboBoxServerIP->currentText().trimmed();
	// A new address goes to the front of the history and is selected; a known one keeps its place,
	// so it is not listed twice.
	if (!m_addressModel->stringList().contains(address)) {
		m_addressModel->insertRows(0, 1);
		m_addressModel->setData(m_addressModel->index(0), address);
		m_comboBoxServerIP->setCurrentIndex(0);
	}
	if (m_clientBase->m_tcpSocket->state() == QAbstractSocket::ConnectedState) {
		QMessageBox::critical(this, tr("Already connected"), tr("Already connected, logout first."));
		return;
	}
	m_pushButtonLogin->setEnabled(true);
	onAddStatusMessage(tr("Connecting to server..."));
	QCoreApplication::processEvents();
	m_clientBase->connectToServer(address, static_cast<quint16>(m_lineEditServerPort->text().toUInt()));
	// connectToServer() does not wait for the connection, so the entries are stored whether or not
	// it succeeds.
	writeSettings();
}


// Only sends the request. The client closes the socket when the logged-out message arrives, or
// when the reply timer runs out.
void LoginWidget::on_pushButtonLogout_clicked() {
	if (m_clientBase == nullptr || m_clientBase->m_tcpSocket->state() != QAbstractSocket::ConnectedState) {
		QMessageBox::critical(this, tr("Not connected"), tr("Login and connection required."));
		return;
	}
	if (RemoteSolverClientCommands::sendCommand(m_clientBase->m_tcpSocket, MT_Logout))
		m_clientBase->expectReply(false);
}


// Calls the slot directly, so it runs even while the Login button is disabled; the checks inside
// the slot still apply.
void LoginWidget::on_lineEditPassword_returnPressed() {
	m_pushButtonLogin->setFocus();
	on_pushButtonLogin_clicked();
}

} // namespace RSC
