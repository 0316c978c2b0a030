#pragma once

class QWidget;
struct WindowContext;

// The commands of the submenu "암호환경 설정" and the login at start-up. Each one leaves
// ctx.session.loginMode as the password items of the main window must follow it.

// Start-up, when users are registered: true when someone logged in; false ends the program
// (cancel, Ctrl+End or the third failed attempt).
bool runLogin(WindowContext &ctx, QWidget *parent);

// mnPass21 "암호 해제": deletes every user after asking; loginMode becomes NoPassword.
void runClearPasswords(WindowContext &ctx, QWidget *parent);
// mnPass22 "암호 설정": the password dialog creating the administrator.
void runSetPassword(WindowContext &ctx, QWidget *parent);
// mnPass231 "정보 보기" (사용자 모드): the logged-in user's own entry.
void runViewUserInfo(WindowContext &ctx, QWidget *parent);
// mnPass241 "정보 보기" (관리자 모드): the logged-in administrator's own entry.
void runViewAdministratorInfo(WindowContext &ctx, QWidget *parent);
// mnPass242 "사용자 등록": the password dialog registering ordinary users.
void runRegisterUser(WindowContext &ctx, QWidget *parent);
// mnPass243 "사용자 삭제": the deletion dialog.
void runDeleteUsers(WindowContext &ctx, QWidget *parent);
