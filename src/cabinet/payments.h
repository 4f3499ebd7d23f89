// Moving money: the win meter onto the bank, the bank onto the credits.
#pragma once

namespace scorvix {

class Game;

// Paying the win meter onto the bank.
void wintobank_tick(Game& g);
// The transfer button's press and "Insert Coin": the bank onto the credits.
void transfer_bank(Game& g);
void banktocredits_tick(Game& g);

}  // namespace scorvix
