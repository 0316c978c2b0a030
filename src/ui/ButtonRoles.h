#pragma once

class QWidget;

// What a button does, read from its caption (blanks and a mnemonic's "&" aside), in one place
// for every window, so a button added later follows the same rule without being listed:
//   destructive  deletes, restores, initialises or closes months ("삭제(F5)", "자료 복구",
//                "초기화(F8)", "완결처리"): Enter and Esc never walk onto it, it is reached
//                only by Tab or the mouse;
//   save         "저장(F3)", "저 장(F3)", "저장": Enter on it saves instead of walking on.
bool isDestructiveButton(const QWidget *widget);
bool isSaveButton(const QWidget *widget);
