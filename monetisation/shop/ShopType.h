#pragma once

// The pages of the coin and gem shop.
enum class ShopType { Coins, Gems };
