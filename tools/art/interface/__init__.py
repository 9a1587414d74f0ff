"""The pictures of the game's screens. Each topic module offers `pictures()`."""
